/*
 * Shows the balance and price of one product, with a second form that lists them for the
 * variations of the same product. Choosing a product in the lookup leads to ConfereProduto, which
 * queries the server and fills the read-only boxes; the grid button leads to AbreGrade and from
 * there to the second form. Both forms read through the first one's connection, so the second must
 * be gone before the first is destroyed. The opening functions show each form modally and free it
 * afterwards.
 */
#include <algorithm>
#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/LibSenhaOpcional.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/ConProdutosDisponivelVendas.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/funcoes/LibFuncoesNumero.h"

KV_DEFINE_CLASSE(TConEstoqueDisponivelVendas, TForm, )
KV_DEFINE_CLASSE(TConGradeDisponivelVenda, TForm, )

namespace {

// The balance box and the grid's balance column both take their decimals from here, so the two
// forms show quantities alike.
int DecimaisQtdeEstoqueDisponivel() { return DecimaisQuantidadesLoja(); }

}  // namespace

// Produto preselects a product when the form is shown, and 0 leaves the lookup for the user to
// fill. TabelaPreco is kept and sent with every balance query.
TConEstoqueDisponivelVendas::TConEstoqueDisponivelVendas(TComponent* AOwner, bool PedeSenhaAoFechar, int Produto,
                                                         int TabelaPreco)
    : TForm(AOwner), FPedeSenhaAoFechar(PedeSenhaAoFechar), FProduto(Produto), FTabelaPreco(TabelaPreco) {
  SetName("ConEstoqueDisponivelVendas");
  SetCaption("Estoque Disponível Para Vendas");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  Seguranca = new TKvSeguranca(this);
  if (TDMClient* Cliente = DMClient()) ShCDisponivelVendas.ParentConnection = &Cliente->SCGeralLoja;
  ShCDisponivelVendas.ChildName = "DMConDisponivelVendas";
  cdsConDisponivelVenda.RemoteServer = &ShCDisponivelVendas;
  cdsConDisponivelVenda.ProviderName = "dspConDisponivelVenda";

  TDisposicao Disposicao(*this, 120, 16);
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Código do Produto", "GradeProdutosDisponivelVenda", 150);
  // This event can come again for a product already shown, which is why ConfereProduto remembers
  // the last key it read.
  DBLCProduto->OnAfterDisplayEdits = [this](TComponent*) { ConfereProduto(); };
  MDescricao = new TMemo(this);
  MDescricao->SetName("MDescricao");
  MDescricao->SetReadOnly(true);
  MDescricao->SetTabStop(false);
  Disposicao.Linha().Campo("Descrição", *MDescricao, 400);
  MDescricao->SetHeight(40);
  // Makes a box for display: read-only and out of the tab order, with a numeric mask of the given
  // decimals. The caller still has to place it in the layout.
  const auto Numero = [this](const char* Nome, int Decimais) {
    auto* E = new TKvEditNum(this);
    E->SetName(Nome);
    E->AtribuiPicture(MascaraNumerica(13, Decimais));
    E->SetReadOnly(true);
    E->SetTabStop(false);
    return E;
  };
  ENSaldoEstoque = Numero("ENSaldoEstoque", DecimaisQtdeEstoqueDisponivel());
  ENPreco = Numero("ENPreco", DecimaisValoresLoja());
  Disposicao.Linha().Campo("Saldo de Estoque", *ENSaldoEstoque, 120);
  Disposicao.Linha().Campo("Preço", *ENPreco, 120);
  BtnGrade = Botao(*this, "BtnGrade", "&Grade");
  BtnGrade->OnClick = [this](TComponent*) { AbreGrade(); };
  // The button appears just for stores whose GradeProduto setting is "S"; AbreGrade itself does
  // not check the setting.
  BtnGrade->SetVisible(CampoConfiguracaoLoja("GradeProduto").AsString() == "S");
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  Disposicao.Linha().Campo("", *BtnGrade, 90);
  Disposicao.Campo("", *BtnSair, 90);
  SetClientHeight(Disposicao.Altura());

  OnShow = [this](TComponent*) {
    if (FProduto != 0) DBLCProduto->AtribuiValorChave(TValor::Inteiro32(FProduto));
  };
  // From the menu a user must log in before the form closes.
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    // Returning here leaves PodeFechar as it arrived, so the form closes without a password. Both
    // conditions are needed to ask: the form opened with PedeSenhaAoFechar and the store setting
    // at "S".
    if (!FPedeSenhaAoFechar || CampoConfiguracaoLoja("SolicitaSenhaDispVenda").AsString() != "S") return;
    int Usuario = 0;
    // A refused or cancelled password keeps the form open. The user number is required by the call
    // and not used afterwards.
    PodeFechar = AbreLibSenhaOpcional(this, Usuario);
  };
}

// Fills the description from the lookup's own row, and the balance and price from the server.
void TConEstoqueDisponivelVendas::ConfereProduto() {
  const int Grade = ChaveDaCaixa(*DBLCProduto);
  if (Grade == 0) return;
  MDescricao->SetText(DBLCProduto->Dados().FieldByName("DESCRICAOALTERNATIVA").AsString());
  // The same product is not queried twice in a row: choosing 15, 15 and then 20 sends two queries.
  // A closed dataset is read whatever the key.
  if (cdsConDisponivelVenda.Active() && Grade == FProdutoLido) return;
  FProdutoLido = Grade;
  AtribuiParametros(cdsConDisponivelVenda, {{"iFK_Empresa", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                                            {"iFK_Produto", TValor::Inteiro32(Grade)},
                                            {"sConsolidaEstoque", TValor::Texto("N")},
                                            {"iFK_TabelaPrecoVenda", TValor::Inteiro32(FTabelaPreco)}});
  // The parameters must be set before this, as the reopening sends them.
  cdsConDisponivelVenda.Reabre();
  ENSaldoEstoque->AtribuiAsFloat(cdsConDisponivelVenda.FieldByName("NSALDO").AsFloat());
  ENPreco->AtribuiAsFloat(cdsConDisponivelVenda.FieldByName("NPRECO").AsFloat());
}

void TConEstoqueDisponivelVendas::AbreGrade() {
  if (ChaveDaCaixa(*DBLCProduto) == 0) return;
  // The lookup's key identifies one variation, while the grid needs the product that groups them,
  // so FK_PRODUTOS is taken from the lookup's row instead of the key.
  const int Produto = DBLCProduto->Dados().FieldByName("FK_PRODUTOS").AsInteger();
  ExecutaAguardandoMetodo(this, "Apurando Saldo da Grade.", [this, Produto] {
    AbreConGradeDisponivelVenda(*this, Produto, DecimaisQtdeEstoqueDisponivel(), DecimaisValoresLoja());
  });
}

// Borrows the caller's connection: the dataset keeps its address, so Conexao must outlive this
// form.
TConGradeDisponivelVenda::TConGradeDisponivelVenda(TComponent* AOwner, TKvSharedConnection& Conexao)
    : TForm(AOwner) {
  SetName("ConGradeDisponivelVenda");
  SetCaption("Consulta de Estoque Diponível para venda pela Grade");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(700);
  cdsGradeDisponivelVenda.RemoteServer = &Conexao;
  cdsGradeDisponivelVenda.ProviderName = "dspGradeDisponivelVenda";
  DBGGrade = Grade(*this, "DBGGrade", dsGradeDisponivelVenda,
                   {{"CODIGOPRODUTO", "Código Produto", 130},
                    {"CODIGOBARRA", "Código de Barra", 110},
                    {"DESCRICAOALTERNATIVA", "Descrição", 250},
                    {"SALDODISPONIVELVENDAS", "Saldo ", 90},
                    {"PRECODEFAULT", "Preço", 90}});
  BtnFechar = Botao(*this, "BtnFechar", "&Fechar");
  BtnFechar->SetCancel(true);
  BtnFechar->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *DBGGrade, 680);
  DBGGrade->SetHeight(300);
  Disposicao.Linha().Campo("", *BtnFechar, 90);
  SetClientHeight(Disposicao.Altura());
}

void AbreConEstoqueDisponivelVendas(TComponent* Dono, bool PedeSenhaAoFechar, int Produto, int TabelaPreco) {
  std::unique_ptr<TConEstoqueDisponivelVendas> Form(
      new TConEstoqueDisponivelVendas(Dono, PedeSenhaAoFechar, Produto, TabelaPreco));
  // Needs the Seguranca made in the constructor, and comes before the form is shown so that the
  // user never sees it without the rights applied.
  Form->Seguranca->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConGradeDisponivelVenda(TConEstoqueDisponivelVendas& Dono, int Produto, int DecimaisQtde, int DecimaisValor) {
  std::unique_ptr<TConGradeDisponivelVenda> Form(new TConGradeDisponivelVenda(&Dono, Dono.ShCDisponivelVendas));
  TKvClientDataSet& G = Form->cdsGradeDisponivelVenda;
  AtribuiParametros(G, {{"iFK_Empresa", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                        {"iFK_Produtos", TValor::Inteiro32(Produto)}});
  // Set before the opening below, because the formats go on the dataset's fields once it is open.
  // The decimals are captured by value.
  G.AfterOpen = [DecimaisQtde, DecimaisValor](TClientDataSet& D) {
    FormataCampos(D, {{"SALDODISPONIVELVENDAS", FormatoDecimais(DecimaisQtde)},
                      {"PRECODEFAULT", FormatoDecimais(DecimaisValor)}});
  };
  G.Reabre();
  ExibeModal(*Form);
}
