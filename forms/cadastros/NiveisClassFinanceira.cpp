/*
 * Shows the financial classification accounts as a two-level tree and answers the full code of the
 * one confirmed. MontaArvore must run before the form is shown: it opens FContas and builds the
 * nodes from it. The nodes carry only a shortened code, so ArvoreMudou moves the FContas cursor to
 * the matching account and NivelEscolhido reads the code from there.
 */
#include "forms/cadastros/NiveisClassFinanceira.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Escopo.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TNiveisClassFinanceira, TSelecaoArvore, )

namespace {

// An account of the first level: a blank right after its first ".".
bool PrimeiroNivel(const std::string& Codigo) {
  // Needs a code with a ".": without one, npos + 1 wraps to 0 and the first character would be
  // tested instead. MontaArvore calls TemNiveis first for this reason. "1. ." is first level,
  // "1.2." is not.
  const size_t Ponto = Codigo.find('.');
  return Ponto + 1 < Codigo.size() && Codigo[Ponto + 1] == ' ';
}

// A code with levels: a "." before its end.
bool TemNiveis(const std::string& Codigo) {
  // Trimmed so that trailing blanks do not pass for a level: "1. " becomes "1." and has none,
  // while "1.2" has.
  const std::string Aparado = Utf8::Apara(Codigo);
  const size_t Ponto = Aparado.find('.');
  return Ponto != std::string::npos && Ponto + 1 < Aparado.size();
}

int ComparaNiveis(const TTreeNode& A, const TTreeNode& B) { return ComparaTextoOrdem(A.Text(), B.Text()); }

}  // namespace

TNiveisClassFinanceira::TNiveisClassFinanceira(TComponent* AOwner, std::string Codigo)
    : TSelecaoArvore(AOwner, "NiveisClassFinanceira", "Níveis de Classificação Financeira", "TVNiveis", 420),
      FCodigo(Utf8::Apara(Codigo)) {
  FinalizaCarga();
}

bool TNiveisClassFinanceira::MontaArvore() {
  FContas = ConsultaTela("Cadastros.TitulosGrupoClassFinanceira");
  TKvClientDataSet& Contas = *FContas;
  AtribuiParamsEscopo(Contas.Params, TEscopoEmpresa::Grupo);
  Contas.Abre();
  TVNiveis->Items().Clear();
  TTreeNode* Topo = nullptr;
  TTreeNode* Lembrado = nullptr;
  for (Contas.First(); !Contas.Eof(); Contas.Next()) {
    const std::string Codigo = Contas.FieldByName("CODIGOCLASSIFICACAO").AsString();
    if (!TemNiveis(Codigo)) {
      Mensagem("Não há níveis no Código da Classificação Financeira", 1);
      return false;
    }
    const std::string Texto = CodigoNivelMostrado(Codigo) + " - " + Contas.FieldByName("DESCRICAO").AsString();
    // Any account below the first level hangs directly from the latest first-level node, whatever
    // its depth, so the rows must arrive in code order.
    TTreeNode* No = TVNiveis->Items().AddChildObject(PrimeiroNivel(Codigo) ? nullptr : Topo, Texto,
                                                     Contas.FieldByName("PK").AsInteger());
    if (PrimeiroNivel(Codigo)) Topo = No;
    // Keeps the first match. An empty FCodigo matches nothing, and the first node is selected
    // instead.
    if (!Lembrado && !FCodigo.empty() && Utf8::Apara(Codigo) == FCodigo) Lembrado = No;
  }
  TVNiveis->FullExpand();
  TVNiveis->CustomSort(ComparaNiveis);
  // Comes after the sort, so that the first node is the one shown at the top.
  TVNiveis->SetSelected(Lembrado ? Lembrado : TVNiveis->Items().GetFirstNode());
  return true;
}

// An empty text stands for a cancelled form, no selected node and an empty list alike.
std::string TNiveisClassFinanceira::NivelEscolhido() const {
  if (!Confirmado() || !TVNiveis->Selected() || !FContas || FContas->IsEmpty()) return "";
  return FContas->FieldByName("CODIGOCLASSIFICACAO").AsString();
}

// The account whose code starts with the node's shortened code.
void TNiveisClassFinanceira::ArvoreMudou(TTreeNode* No) {
  if (!No || !FContas || !FContas->Active()) return;
  // Cuts at the first " - ", so a description containing the same mark does no harm: "1.2 - Bancos
  // - Geral" gives "1.2".
  const std::string Codigo = No->Text().substr(0, No->Text().find(" - "));
  FContas->Locate("CODIGOCLASSIFICACAO", {TValor::Texto(Codigo)}, loPartialKey);
}

std::string AbreNiveisClassFinanceira(TComponent* Dono, const std::string& Codigo) {
  std::unique_ptr<TNiveisClassFinanceira> Form(new TNiveisClassFinanceira(Dono, Codigo));
  if (!Form->MontaArvore()) return "";
  ExibeModal(*Form);
  return Form->NivelEscolhido();
}
