// The manual status change of a maintenance order: forward by one row of the
// new status, back by deleting the later rows; an order invoiced (status 4)
// with its sale, shipment and service invoices is refused ("O Pedido posuui
// Nota Fiscal.").
#include "forms/servicos/MudaStatusPedidoManutencao.h"

#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

extern const DefinicaoTela MudaStatusPedidoManutencao;

namespace {

// Status 4 is the one whose row is checked for invoices; 5 is the top of the range deleted when an
// order moves back.
constexpr int FaturadoPedManut = 4, CanceladoPedManut = 5;

}  // namespace

TMudaStatusPedidoManutencao::TMudaStatusPedidoManutencao(TComponent* Dono)
    : TMudaStatusManutencao(Dono, MudaStatusPedidoManutencao,
                            {.Form = "MudaStatusPedidoManutencao",
                             .Modulo = "DMCadPedidoManutencao",
                             .Provedor = "dspHistoricoPedido",
                             .Parametro = "iFK_PedidoManutencao",
                             .CampoDocumento = "FK_PedidoManutencao",
                             .CampoSituacao = "FK_SituacaoPedidoManutencao",
                             .RotuloSituacao = "Stituação Pedido"}) {}

// The new status is not looked at: the answer depends on where the order stands. It is refused
// when its highest status is 4 and that row has all three invoice keys filled; one empty key is
// enough to let it move.
bool TMudaStatusPedidoManutencao::NovaSituacaoAceita(int) {
  if (SituacaoAtual() != FaturadoPedManut ||
      !cdsHistorico.Locate(Historico().CampoSituacao, {TValor::Inteiro32(FaturadoPedManut)}, 0))
    return true;
  // Reads the row on which Locate has just placed cdsHistorico, so nothing may move that dataset
  // between the two steps.
  for (const char* Nota : {"FK_NFSVenda", "FK_NFSRemessa", "FK_NFSServico"})
    if (cdsHistorico.FieldByName(Nota).IsNull()) return true;
  Mensagem("O Pedido posuui Nota Fiscal.", 1);
  return false;
}

// Forward adds one row and none for the statuses skipped: from 1 to 3 just 3 is added. Back from 4
// to 2 deletes 5, 4 and 3. Choosing the current status again finds no rows to delete, and 5 chosen
// on an order already at 5 matches neither branch.
void TMudaStatusPedidoManutencao::MudaHistorico(int Nova) {
  const int Atual = SituacaoAtual();
  if (Atual < Nova)
    AcrescentaSituacao(Nova);
  else if (Nova <= FaturadoPedManut)
    ApagaSituacoes(CanceladoPedManut, Nova + 1);
}

// The right is tested before Abre, and either refusal frees the form without showing it. Prepara
// then selects the order, or none when Chave is 0, before the modal display.
void AbreMudaStatusPedidoManutencao(TComponent* Dono, int Chave) {
  std::unique_ptr<TMudaStatusPedidoManutencao> Tela(new TMudaStatusPedidoManutencao(Dono));
  if (!VerificaDireito("MudaStatusPedidoManutencao", 2) || !Tela->Abre(0)) return;
  Tela->Prepara(Chave);
  ExibeModal(*Tela);
}

namespace {

namespace CTP = CamposTela;

// Takes the definition by value, so the caller's one keeps its name.
DefinicaoCampo NomeadoMudaPed(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

extern const DefinicaoTela MudaStatusPedidoManutencao{
    .Classe = "TMudaStatusPedidoManutencao",
    .Caption = "Muda Situação Pedido de Manutenção",
    .Rotina = "AbreMudaStatusPedidoManutencao",
    .Argumentos = "chave do pedido",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Grupos = {{.Nome = "PSelecao",
                .Campos = {NomeadoMudaPed(CTP::Lookup("FK_Documento", "Pedido", "PedidosManutencaoMudaStatus", true),
                                          "DbLCBPedido")}},
               {.Nome = "PMudaStatus",
                .Campos = {NomeadoMudaPed(
                    CTP::Lookup("FK_NovaSituacao", "Nova Situação ", "SituacoesPedidoManutencao", true),
                    "DbLCBNovaSituacao")}}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TMudaStatusPedidoManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // An empty argument list stands for key 0, a form opened with nothing selected.
          AbreMudaStatusPedidoManutencao(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
};
