#pragma once
// The IBPT's downloaded archive unpacked safely into the IBPT folder: only
// its per-state tables ("TabelaIBPTax" + two letters + ".csv", at the
// archive's root) are written, each under a size cap and the whole under a
// total cap, each to a temporary name renamed when complete.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TLimitesArquivoIBPT {
  uint64_t PorTabela = 64ull << 20;
  uint64_t Total = 512ull << 20;
};

struct TExtracaoIBPT {
  // Empty when the archive was unpacked; else why nothing was written.
  std::string Recusa;
  std::vector<std::string> Extraidas;  // the tables written, in the archive's order
  std::vector<std::string> Ignorados;  // the other members, not written
};

// A broken archive, a member with a folder or "..", a table above its cap or
// tables above the total refuse the whole archive: nothing is written.
TExtracaoIBPT ExtraiTabelasIBPT(const std::filesystem::path& Arquivo, const std::filesystem::path& Pasta,
                                const TLimitesArquivoIBPT& Limites = {});
