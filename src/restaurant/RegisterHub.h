
} // namespace Zandoro
