// The manual status change of a maintenance quotation: cancelled at any
// status, else moved only back ("Status inválido."); the approval's status
// is never offered.
#include "forms/servicos/MudaStatusOrcamentoManutencao.h"

#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "platform/interacao/LibMensagem.h"

// The definition stands at the end of the file because its lambdas need the class and the opening
// function; the constructor needs the name before that. The extern also gives the const object
// external linkage.
extern const DefinicaoTela MudaStatusOrcamentoManutencao;

namespace {

// Both the status a cancellation adds and the top of the range deleted when the quotation moves
// back.
constexpr int CanceladoOrcManut = 6;

}  // namespace

TMudaStatusOrcamentoManutencao::TMudaStatusOrcamentoManutencao(TComponent* Dono)
    : TMudaStatusManutencao(Dono, MudaStatusOrcamentoManutencao,
                            {.Form = "MudaStatusOrcamentoManutencao",
                             .Modulo = "DMCadOrcamentoManutencao",
                             .Provedor = "dspHistoricoOrcamento",
                             .Parametro = "iFK_OrcamentoManutencao",
                             .CampoDocumento = "FK_OrcamentoManutencao",
                             .CampoSituacao = "FK_SituacaoOrcamentoManutencao",
                             .RotuloSituacao = "Stituação Orçamento"}) {}

// With the current status at 4, statuses 1 to 3 and 6 are accepted, while 4 and 5 are refused with
// the message. An empty history counts as 0, which leaves 6 as the one positive status accepted.
bool TMudaStatusOrcamentoManutencao::NovaSituacaoAceita(int Nova) {
  if (Nova == CanceladoOrcManut || Nova < SituacaoAtual()) return true;
  Mensagem("Status inválido.", 1);
  return false;
}

// Going back to 2 deletes the rows from 6 down to 3 and adds none, so an earlier row becomes the
// highest again. A cancelled quotation leaves status 6 the same way, by losing its row.
void TMudaStatusOrcamentoManutencao::MudaHistorico(int Nova) {
  if (Nova == CanceladoOrcManut)
    AcrescentaSituacao(CanceladoOrcManut);
  else
    ApagaSituacoes(CanceladoOrcManut, Nova + 1);
}

// Without the right, or when Abre fails, the form is freed unseen. Prepara needs the dataset that
// Abre makes ready, so it comes after it and before the modal display.
void AbreMudaStatusOrcamentoManutencao(TComponent* Dono, int Chave) {
  std::unique_ptr<TMudaStatusOrcamentoManutencao> Tela(new TMudaStatusOrcamentoManutencao(Dono));
  if (!VerificaDireito("MudaStatusOrcamentoManutencao", 2) || !Tela->Abre(0)) return;
  Tela->Prepara(Chave);
  ExibeModal(*Tela);
}

namespace {

namespace CTM = CamposTela;

// Works on its own copy of the field definition, giving the control an explicit name.
DefinicaoCampo NomeadoMudaOrc(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

extern const DefinicaoTela MudaStatusOrcamentoManutencao{
    .Classe = "TMudaStatusOrcamentoManutencao",
    .Caption = "Muda Situação Orçamento de Manutenção",
    .Rotina = "AbreMudaStatusOrcamentoManutencao",
    .Argumentos = "chave do orçamento",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Grupos = {{.Nome = "PSelecao",
                .Campos = {NomeadoMudaOrc(
                    CTM::Lookup("FK_Documento", "Orçamento", "OrcamentosManutencaoMudaStatus", true),
                    "DbLCBOrcamento")}},
               {.Nome = "PMudaStatus",
                .Campos = {NomeadoMudaOrc(
                    CTM::Lookup("FK_NovaSituacao", "Nova Situação ", "SituacoesOrcamentoManutencaoMudaStatus", true),
                    "DbLCBNovaSituacao")}}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TMudaStatusOrcamentoManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Without an argument the key is 0, and the form opens with no document selected.
          AbreMudaStatusOrcamentoManutencao(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
};
