#include "regras/exportacoes/ArquivoIBPT.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <system_error>

#include "regras/exportacoes/TabelaIBPT.h"

namespace {

namespace fs = std::filesystem;

struct TMembroIBPT {
  zip_uint64_t Indice;
  std::string Nome;
};

bool NomeSeguroIBPT(const std::string& Nome) {
  return Nome.find('/') == std::string::npos && Nome.find('\\') == std::string::npos &&
         Nome.find("..") == std::string::npos && !Nome.empty();
}

// The member written to Destino through a temporary name; false when it
// reads more than Limite bytes or cannot be read or written.
bool GravaMembroIBPT(zip_t* Zip, zip_uint64_t Indice, const fs::path& Destino, uint64_t Limite) {
  const fs::path Temporario = fs::path(Destino).concat(".parcial");
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> Entrada(zip_fopen_index(Zip, Indice, 0), zip_fclose);
  if (!Entrada) return false;
  {
    std::ofstream Saida(Temporario, std::ios::binary | std::ios::trunc);
    if (!Saida) return false;
    char Bloco[65536];
    uint64_t Total = 0;
    for (zip_int64_t Lidos; (Lidos = zip_fread(Entrada.get(), Bloco, sizeof Bloco)) != 0;) {
      if (Lidos < 0 || (Total += static_cast<uint64_t>(Lidos)) > Limite) {
        Saida.close();
        std::error_code E;
        fs::remove(Temporario, E);
        return false;
      }
      Saida.write(Bloco, Lidos);
    }
    if (!Saida.flush()) return false;
  }
  std::error_code E;
  fs::rename(Temporario, Destino, E);
  return !E;
}

}  // namespace

TExtracaoIBPT ExtraiTabelasIBPT(const fs::path& Arquivo, const fs::path& Pasta, const TLimitesArquivoIBPT& Limites) {
  TExtracaoIBPT R;
  int Erro = 0;
  zip_t* Aberto = zip_open(Arquivo.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &Erro);
  if (!Aberto) {
    R.Recusa = "Arquivo do IBPT inválido.";
    return R;
  }
  const std::unique_ptr<zip_t, void (*)(zip_t*)> Zip(Aberto, zip_discard);
  std::vector<TMembroIBPT> Tabelas;
  uint64_t Total = 0;
  const zip_int64_t Quantos = zip_get_num_entries(Zip.get(), 0);
  for (zip_int64_t K = 0; K < Quantos; ++K) {
    zip_stat_t Estado;
    zip_stat_init(&Estado);
    if (zip_stat_index(Zip.get(), static_cast<zip_uint64_t>(K), 0, &Estado) != 0 || !(Estado.valid & ZIP_STAT_NAME) ||
        !(Estado.valid & ZIP_STAT_SIZE)) {
      R.Recusa = "Arquivo do IBPT inválido.";
      return R;
    }
    const std::string Nome = Estado.name;
    if (!NomeSeguroIBPT(Nome)) {
      R.Recusa = "Arquivo do IBPT recusado: " + Nome + " fora da pasta do IBPT.";
      return R;
    }
    if (!MembroArquivoIBPT(Nome)) {
      R.Ignorados.push_back(Nome);
      continue;
    }
    if (Estado.size > Limites.PorTabela || (Total += Estado.size) > Limites.Total) {
      R.Recusa = "Arquivo do IBPT recusado: " + Nome + " maior que o permitido.";
      return R;
    }
    Tabelas.push_back({static_cast<zip_uint64_t>(K), Nome});
  }
  std::error_code E;
  fs::create_directories(Pasta, E);
  for (const TMembroIBPT& T : Tabelas) {
    // The declared size is checked again while reading.
    if (!GravaMembroIBPT(Zip.get(), T.Indice, Pasta / T.Nome, Limites.PorTabela)) {
      for (const std::string& Feita : R.Extraidas) fs::remove(Pasta / Feita, E);
      R.Extraidas.clear();
      R.Recusa = "Arquivo do IBPT recusado: " + T.Nome + " não pôde ser extraído.";
      return R;
    }
    R.Extraidas.push_back(T.Nome);
  }
  return R;
}
