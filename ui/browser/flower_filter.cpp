#include "ui/browser/flower_filter.h"

#include "catalogue/search.h"

bool FlowerFilter::InList(const TFlower& flower) const {
    return flower.InList[size_t(ListIndex(list))];
}

bool FlowerFilter::SearchFinds(const TFlower& flower) const {
    // An empty search finds every flower, without folding its names (which costs more than every
    // other step of a filter over a large catalogue).
    if (search.find_first_not_of(' ') == std::string::npos)
        return true;
    return FlowerMatches(flower, search);
}

bool FlowerFilter::ColorPasses(const TFlower& flower) const {
    return color < 0 || (flower.ColorsKnown && flower.Colors[size_t(color)]);
}

bool FlowerFilter::SeasonPasses(const TFlower& flower) const {
    return season < 0 || (flower.SeasonKnown && flower.Seasons[size_t(season)]);
}

bool FlowerFilter::Passes(const TFlower& flower) const {
    return InList(flower) && ColorPasses(flower) && SeasonPasses(flower) && SearchFinds(flower);
}
