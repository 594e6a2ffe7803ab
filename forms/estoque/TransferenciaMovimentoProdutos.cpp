// Every stock movement of one product variant moved to another by the
// database, the origin variant deleted with it when asked.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/FerramentasEstoque.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

namespace CT = CamposTela;

TKvDbLookupComboBox& Produto(TTelaGenerica& Tela, const char* Campo) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo(Campo));
}

void Transfere(TTelaGenerica& Tela) {
  TKvDbLookupComboBox &Origem = Produto(Tela, "FK_ProdutoOrigem"), &Destino = Produto(Tela, "FK_ProdutoDestino");
  if (Utf8::Apara(Destino.LeText()) == Utf8::Apara(Origem.LeText())) {
    Mensagem("Produto Origem igual ao Produto Destino", 1);
    if (Destino.CanFocus()) Tela.FocusControl(&Destino);
    return;
  }
  TKvClientDataSet& Linha = Tela.DataSet();
  ExecutaProcedimentoEstoque(
      Tela, "dspSPRTransferenciaMovimentoProduto",
      {{"iPkProdutoOrigem", TValor::Inteiro32(ChaveParametro(Tela, "FK_ProdutoOrigem"))},
       {"iPkProdutoDestino", TValor::Inteiro32(ChaveParametro(Tela, "FK_ProdutoDestino"))},
       {"sApagaOrigem", TValor::Texto(Linha.FieldByName("ApagaOrigem").AsString() == "S" ? "S" : "N")}});
  if (Linha.State() == TDataSetState::dsBrowse) Linha.Edit();
  Linha.FieldByName("FK_ProdutoOrigem").Clear();
  Linha.FieldByName("FK_ProdutoDestino").Clear();
  if (Origem.CanFocus()) Tela.FocusControl(&Origem);
}

}  // namespace

extern const DefinicaoTela TransferenciaMovimentoProdutos{
    .Classe = "TTransferenciaMovimentoProdutos",
    .Caption = "Transferencia de Movimento de Produtos",
    .Rotina = "AbreTransferenciaMovimentoProdutos",
    .Argumentos = "",
    .Modulo = "DMUtilitarios",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Lookup("FK_ProdutoOrigem", "Produto Origem", "GradeProdutos", true),
               CT::Lookup("FK_ProdutoDestino", "Produto Destino", "GradeProdutos", true),
               CT::SimNao("ApagaOrigem", "Apaga Produto Origem")},
    .Execucao = {.Texto = "Transferindo movimento.", .Executa = Transfere},
};
