/*
 * Matches products to CEST codes through their NCM and applies, undoes or spreads those codes over
 * a list of rows. An NCM becomes a set of keys, the table rows holding one of them become the
 * suggestion list, and the list with the row's own CEST decides the status. The suggestion object
 * caches the list of the last NCM, so its found flag and the returned reference describe only the
 * latest lookup. The batch functions change the rows in memory and leave the status text as it
 * was, except the undo, which computes it again.
 */
#include "regras/exportacoes/SugestoesCEST.h"

#include <algorithm>

#include "platform/base/Texto.h"

namespace {

bool EmBrancoCEST(const std::string& Texto) {
  const std::string T = Utf8::Apara(Texto);
  return T.empty() || T == ".   .";  // the mask "99.999.99" left empty
}

bool AlgumMarcadoCEST(const std::vector<TLinhaCEST>& Linhas) {
  return std::any_of(Linhas.begin(), Linhas.end(), [](const TLinhaCEST& L) { return L.Marcado; });
}

}  // namespace

std::vector<std::string> ChavesSugestaoCEST(std::string_view Ncm) {
  const std::string N = Utf8::Apara(std::string(Ncm));
  if (N.empty()) return {};
  std::vector<std::string> Chaves;
  // "8471.30.12" gives /84/, /847/, /8471/, /8471.3/, /8471.30/ and /8471.30.1/. A shorter NCM
  // repeats its whole key, which is harmless because one hit is enough. The slashes keep /84/ from
  // matching inside /8471/.
  for (size_t Tamanho : {2u, 3u, 4u, 6u, 7u, 9u}) Chaves.push_back("/" + N.substr(0, Tamanho) + "/");
  Chaves.push_back("/" + N + "/");
  return Chaves;
}

const std::vector<TSugestaoCEST>& TSugestoesCEST::Sugestoes(const std::string& Ncm, const std::string& Cest) {
  const std::string N = Utf8::Apara(Ncm);
  if (N.empty() || N != FUltimoNCM) {
    FLista.clear();
    const std::vector<std::string> Chaves = ChavesSugestaoCEST(N);
    // The list keeps pointers into the table, so the table must outlive this object and not be
    // resized meanwhile.
    for (const TCESTTabela& C : FTabela)
      if (std::any_of(Chaves.begin(), Chaves.end(),
                      [&](const std::string& K) { return C.Ncm.find(K) != std::string::npos; }))
        FLista.push_back({&C, false});
    FUltimoNCM = N;
  }
  // Runs on a reused list too, since two products of one NCM may carry different CESTs.
  MarcaSugestaoAtual(Cest);
  return FLista;
}

void TSugestoesCEST::MarcaSugestaoAtual(const std::string& Cest) {
  FAchou = false;
  const std::string C = Utf8::Apara(Cest);
  for (TSugestaoCEST& S : FLista) {
    S.Selecionada = !C.empty() && Utf8::Apara(S.Cest->Codigo) == C;
    FAchou = FAchou || S.Selecionada;
  }
}

std::string StatusCEST(const std::string& Ncm, const std::string& Cest, int QtdSugestoes, bool Achou) {
  if (Utf8::Apara(Ncm).empty()) return StatusSemNCM;
  // A filled CEST is judged before the count: with no suggestions at all it is still divergent,
  // not "not found".
  if (!EmBrancoCEST(Cest)) return Achou ? StatusConfere : StatusDivergente;
  if (QtdSugestoes == 0) return StatusNaoEncontrado;
  return QtdSugestoes == 1 ? StatusSugestaoUnica : StatusMultiplasSugestoes;
}

void AnalisaLinhaCEST(TLinhaCEST& Linha, TSugestoesCEST& Sugestoes, bool Forca, bool MantemAntigo) {
  // This lookup must come before Achou(), which answers for the latest one.
  const int Quantidade = static_cast<int>(Sugestoes.Sugestoes(Linha.Ncm, Linha.Cest).size());
  if (MantemAntigo) Linha.CestAntigo = Linha.Cest;
  Linha.QtdSugestoes = Quantidade;
  // The count above is refreshed even when an applied CEST keeps the old status.
  if (!Forca && !EmBrancoCEST(Linha.CestNovo)) return;
  Linha.Status = StatusCEST(Linha.Ncm, Linha.Cest, Quantidade, Sugestoes.Achou());
}

void AplicaCEST(TLinhaCEST& Linha, const TCESTTabela& Cest) {
  Linha.Cest = Cest.Codigo;
  Linha.CestNovo = Cest.Codigo;
  Linha.DescricaoCestNovo = Cest.Descricao;
}

bool SugereMarcados(std::vector<TLinhaCEST>& Linhas, TSugestoesCEST& Sugestoes, const char* Status) {
  if (!AlgumMarcadoCEST(Linhas)) return false;
  for (TLinhaCEST& L : Linhas) {
    if (!L.Marcado || L.Status != Status || L.QtdSugestoes != 1) continue;
    const std::vector<TSugestaoCEST>& S = Sugestoes.Sugestoes(L.Ncm, L.Cest);
    if (S.size() == 1) AplicaCEST(L, *S.front().Cest);
  }
  return true;
}

bool DesfazMarcados(std::vector<TLinhaCEST>& Linhas, TSugestoesCEST& Sugestoes) {
  if (!AlgumMarcadoCEST(Linhas)) return false;
  for (TLinhaCEST& L : Linhas) {
    if (!L.Marcado || EmBrancoCEST(L.CestNovo)) continue;
    L.CestNovo.clear();
    L.DescricaoCestNovo.clear();
    // Restored before the analysis, which reads Cest; passing false for MantemAntigo leaves
    // CestAntigo untouched.
    L.Cest = L.CestAntigo;
    AnalisaLinhaCEST(L, Sugestoes, true, false);
  }
  return true;
}

bool AplicaAosMarcados(std::vector<TLinhaCEST>& Linhas, const TLinhaCEST& Origem) {
  if (!AlgumMarcadoCEST(Linhas)) return false;
  // Copied because Origem may be one of the rows being overwritten.
  const TLinhaCEST Fonte = Origem;
  for (TLinhaCEST& L : Linhas) {
    if (!L.Marcado) continue;
    L.Cest = Fonte.Cest;
    L.CestNovo = Fonte.Cest;
    L.DescricaoCestNovo = Fonte.DescricaoCestNovo;
  }
  return true;
}

void SugereMesmoNCM(std::vector<TLinhaCEST>& Linhas, const TLinhaCEST& Origem, const TPerguntaTrocaCEST& Pergunta) {
  const TLinhaCEST Fonte = Origem;
  const std::string Ncm = Utf8::Apara(Fonte.Ncm), Cest = Utf8::Apara(Fonte.Cest);
  bool Todos = false;
  for (TLinhaCEST& L : Linhas) {
    if (Utf8::Apara(L.Ncm) != Ncm) continue;
    if (!EmBrancoCEST(L.Cest) && Utf8::Apara(L.Cest) != Cest && !Todos) {
      const TRespostaTrocaCEST R = Pergunta("Confirma troca do CEST: " + L.Cest + " para o CEST: " + Cest +
                                            "\r\nno produto: " + L.CodigoProduto + "\r\n" + L.Descricao);
      // Rows already changed earlier in the walk keep their new CEST.
      if (R == TRespostaTrocaCEST::NaoParaTodos) return;
      if (R == TRespostaTrocaCEST::Nao) continue;
      Todos = R == TRespostaTrocaCEST::SimParaTodos;
    }
    L.Cest = Fonte.Cest;
    L.CestNovo = Fonte.Cest;
    L.DescricaoCestNovo = Fonte.DescricaoCestNovo;
  }
}
