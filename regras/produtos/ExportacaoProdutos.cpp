#include "regras/produtos/ExportacaoProdutos.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

namespace {

std::string SemAspasExportacao(std::string Valor) {
  if (Valor.size() >= 2 && Valor.front() == '"' && Valor.back() == '"') return Valor.substr(1, Valor.size() - 2);
  return Valor;
}

}  // namespace

std::string LinhaExportacao(const std::vector<TPecaExportacao>& Pecas, const TClientDataSet& Linha,
                            const TAvaliaExportacao& Avalia) {
  std::string Texto;
  for (const TPecaExportacao& P : Pecas) {
    if (!P.Campo.empty()) {
      if (const TField* F = Linha.FindField(P.Campo)) Texto += F->AsString();
    } else if (!P.TextoFixo.empty()) {
      Texto += P.TextoFixo;
    } else if (!P.Calculado.empty()) {
      Texto += SemAspasExportacao(Avalia(P.Calculado, Linha));
    }
  }
  return Texto;
}

std::string ConteudoExportacao(TClientDataSet& Dados, const std::vector<TPecaExportacao>& Pecas,
                               const TAvaliaExportacao& Avalia, const std::string& CampoMarca) {
  std::string Conteudo;
  if (!Dados.Active()) return Conteudo;
  const int Posicao = Dados.IsEmpty() ? 0 : Dados.RecNo();
  Dados.DisableControls();
  const TField* Marca = CampoMarca.empty() ? nullptr : &Dados.FieldByName(CampoMarca);
  for (Dados.First(); !Dados.Eof(); Dados.Next()) {
    if (Marca && Marca->AsString() != "X") continue;
    Conteudo += LinhaExportacao(Pecas, Dados, Avalia);
    Conteudo += "\r\n";
  }
  if (Posicao) Dados.SetRecNo(Posicao);
  Dados.EnableControls();
  return Conteudo;
}

std::vector<int> RenumeraPecas(size_t Outras, int Gravada) {
  std::vector<int> Numeros;
  for (size_t I = 0; I < Outras; ++I) {
    const int N = static_cast<int>(I) + 1;
    Numeros.push_back(N >= Gravada ? N + 1 : N);
  }
  return Numeros;
}

bool NomeArquivoExportacaoAceito(std::string_view Nome) {
  if (Nome.empty() || Nome == "." || Nome == "..") return false;
  return Nome.find_first_of("/\\") == std::string_view::npos && Nome.find("..") == std::string_view::npos;
}
