#pragma once
// The CEST codes a product's NCM suggests and the maintenance of the CEST of
// many products at once: the seven "/"-wrapped keys of an NCM, the
// suggestions (the CEST rows whose NCM list holds a key, in the table's
// order), each row's status and the batch operations over the rows.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TCESTTabela {
  int Pk = 0;
  std::string Codigo, Ncm, Descricao;
};

inline constexpr const char* StatusSemNCM = "Sem NCM";
inline constexpr const char* StatusConfere = "Confere";
inline constexpr const char* StatusDivergente = "Divergente";
inline constexpr const char* StatusNaoEncontrado = "Não Encontrado";
inline constexpr const char* StatusSugestaoUnica = "Sugestão Única";
inline constexpr const char* StatusMultiplasSugestoes = "Múltiplas sugestões";
inline constexpr const char* MensagemSemMarcados = "Não há registros marcados";

// "/" + the NCM's first 2, 3, 4, 6, 7 and 9 characters + "/" and the whole
// NCM's; none for a blank NCM.
std::vector<std::string> ChavesSugestaoCEST(std::string_view Ncm);

struct TSugestaoCEST {
  const TCESTTabela* Cest = nullptr;
  bool Selecionada = false;  // the product's CEST
};

// The suggestions of an NCM, rebuilt only when the NCM changes from the
// previous call's (the rows are walked in NCM order), re-marked for the CEST.
class TSugestoesCEST {
public:
  explicit TSugestoesCEST(const std::vector<TCESTTabela>& Tabela) : FTabela(Tabela) {}
  // The list for the NCM, the one equal to Cest selected.
  const std::vector<TSugestaoCEST>& Sugestoes(const std::string& Ncm, const std::string& Cest);
  bool Achou() const { return FAchou; }

private:
  void MarcaSugestaoAtual(const std::string& Cest);
  const std::vector<TCESTTabela>& FTabela;
  std::vector<TSugestaoCEST> FLista;
  std::string FUltimoNCM;
  bool FAchou = false;
};

// A product of the maintenance list.
struct TLinhaCEST {
  int Pk = 0;
  std::string CodigoProduto, Descricao, Ncm, Cest;
  std::string CestAntigo, CestNovo, DescricaoCestNovo, Status;
  int QtdSugestoes = 0;
  bool Marcado = false;
};

// The status from the NCM, the CEST and the suggestions.
std::string StatusCEST(const std::string& Ncm, const std::string& Cest, int QtdSugestoes, bool Achou);
// The row's suggestions counted; with MantemAntigo its CEST is the load's;
// the status computed again when Forca or while no CEST was applied.
void AnalisaLinhaCEST(TLinhaCEST& Linha, TSugestoesCEST& Sugestoes, bool Forca, bool MantemAntigo);
// The CEST row applied to the product.
void AplicaCEST(TLinhaCEST& Linha, const TCESTTabela& Cest);

// The batch operations over the marked rows; each answers false, changing
// nothing, when no row is marked.
// The single suggestion applied to every marked row of the status
// (StatusSugestaoUnica or StatusDivergente) with one suggestion.
bool SugereMarcados(std::vector<TLinhaCEST>& Linhas, TSugestoesCEST& Sugestoes, const char* Status);
// Every marked row with an applied CEST back to the load's, analysed again.
bool DesfazMarcados(std::vector<TLinhaCEST>& Linhas, TSugestoesCEST& Sugestoes);
// The CEST (and its description) of Origem applied to every marked row.
bool AplicaAosMarcados(std::vector<TLinhaCEST>& Linhas, const TLinhaCEST& Origem);

// The answer to a product of another CEST while the same NCM's rows take one.
enum class TRespostaTrocaCEST { Sim, Nao, SimParaTodos, NaoParaTodos };
using TPerguntaTrocaCEST = std::function<TRespostaTrocaCEST(const std::string& Texto)>;
// Origem's CEST applied to every other row of its NCM: at once to a row
// without CEST or of the same CEST; a row of another CEST is asked about
// ("Confirma troca do CEST: " ...), yes to all no longer asks, no to all
// stops the walk.
void SugereMesmoNCM(std::vector<TLinhaCEST>& Linhas, const TLinhaCEST& Origem, const TPerguntaTrocaCEST& Pergunta);
