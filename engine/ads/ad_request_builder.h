// AdRequestBuilder: builds an AdRequest step by step, as the first network's SDK does.
#pragma once
#include "engine/ads/ad_request.h"

namespace engine {

// Collects the values in one AdRequest, each setter returning the builder so that calls chain. The
// add methods append, keeping order and duplicates; the others replace the earlier value.
class AdRequestBuilder {
public:
    AdRequestBuilder& addTestDevice(std::string id) {
        request_.testDevices.push_back(std::move(id));
        return *this;
    }
    AdRequestBuilder& addKeyword(std::string keyword) {
        request_.keywords.push_back(std::move(keyword));
        return *this;
    }
    AdRequestBuilder& setGender(AdGender gender) {
        request_.gender = gender;
        return *this;
    }
    AdRequestBuilder& setBirthday(AdDate date) {
        request_.birthday = date;
        return *this;
    }
    // False is stored as an answer of its own, distinct from never calling this.
    AdRequestBuilder& tagForChildDirectedTreatment(bool childDirected) {
        request_.childDirected = childDirected;
        return *this;
    }
    AdRequestBuilder& addExtra(std::string key, std::string value) {
        request_.extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    // Returns a copy, so the builder can be changed and built again without touching earlier
    // requests.
    AdRequest build() const { return request_; }

private:
    AdRequest request_;
};

}  // namespace engine
