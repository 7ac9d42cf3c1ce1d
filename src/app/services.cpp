/*
 * Registers lambdas that forward the overlay node to the ad service, so the application root needs
 * no ads header.
 */
#include "app/services.h"

#include "ads/ads.h"
#include "app/zimbry_app.h"

namespace ZimbryCards::App {

void ConnectServices() {
    ZimbryApp::Connections& connections = ZimbryApp::Connect();
    connections.initializeAds = [](Platform::Node& overlay) { Ads::Initialize(overlay); };
    connections.setAdsOverlay = [](Platform::Node& overlay) { Ads::SetOverlay(&overlay); };
}

}  // namespace ZimbryCards::App
