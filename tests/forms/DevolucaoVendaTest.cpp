// The sales return over a real database, typed headless by keys and clicks:
// the item and return totals with the credit's balance, the items required,
// a variant once per return, the price suggested only for a zero unit value,
// the default customer, the used credit refused or kept, and the saved key
// handed back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/CadDevolucaoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using TB = TKvCustomToolBarDetalhe;

// Customer 10 MARIA; grid items 31 P01 and 32 P02 of product 21 (output
// unit 5 UN), P01 priced 7,50 in table 1, the station's; return 1 (code 40)
// of MARIA fully used, return 2 (code 41) partly used (20,00, balance
// 5,00) with P01 2 x 10,00, return 3 (code 42) not used.
class DevolucaoVenda : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (10, 1, 10, 'MARIA', 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADESAIDA)"
        " values (21, 1, 'P', 'PRODUTO', 'S', 5)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PRIMEIRO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 21, 'P02', 'SEGUNDO', 'S')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
        " values (1, 1, 1, 'VAREJO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO, TIPOATUALIZACAO)"
        " values (1, 21, 1, 7.5, 0, 'M')",
        "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, VALORTOTAL, SALDO, CANCELADO)"
        " values (1, 1, 10, 40, '2026-03-01', 10, 0, 'N')",
        "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, VALORTOTAL, SALDO, CANCELADO)"
        " values (2, 1, 10, 41, '2026-03-02', 20, 5, 'N')",
        "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, VALORTOTAL, SALDO, CANCELADO)"
        " values (3, 1, 10, 42, '2026-03-03', 10, 10, 'N')",
        "insert into ITENSDEVOLUCAOVENDA (PK, FK_DEVOLUCAOVENDA, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE,"
        " VALORUNITARIO, VALORTOTAL, DEFEITO) values (1, 2, 31, 5, 2, 10, 20, 'N')",
        "insert into ITENSDEVOLUCAOVENDA (PK, FK_DEVOLUCAOVENDA, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE,"
        " VALORUNITARIO, VALORTOTAL, DEFEITO) values (3, 3, 31, 5, 1, 10, 10, 'N')",
        "alter sequence G_DEVOLUCAOVENDA restart with 100",
        "alter sequence G_ITENSDEVOLUCAOVENDA restart with 100",
    });
    GravaIniCliente("Client", "TabelaPreco", "1");
    RecarregaConfiguracaoLoja();
  }
  void TearDown() override { GravaIniCliente("Client", "TabelaPreco", "0"); }

  void Abre(int Pk = 0) {
    Tela.reset(TelaDaClasse("TCadDevolucaoVenda").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(Pk));
    Tela->Show();
  }
  TCadDevolucaoVenda& Devolucao() { return dynamic_cast<TCadDevolucaoVenda&>(*Tela); }
  TTelaGenerica::TDetalhe& Itens() { return *Tela->Detalhe("ItensDevolucao"); }
  TWinControl& Item(const char* Campo) { return *Itens().Controles.at(Campo); }

  // The text typed into the control (a lookup's edit), then Tab.
  static void Digita(TWinControl& Controle, const std::string& Texto) {
    auto* Combo = dynamic_cast<TKvCustomDbLookupComboBox1*>(&Controle);
    TWinControl& Alvo = Combo ? static_cast<TWinControl&>(*Combo->Edit()) : Controle;
    Driver::Clica(Alvo);
    if (auto* E = dynamic_cast<TCustomEdit*>(&Alvo)) E->SelectAll();
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  void Clica(const char* Botao) { Driver::Clica(*Driver::Procura<TControl>(*Tela, Botao)); }
  void ClicaItem(TB::TBotao Botao) { Driver::Clica(*Itens().Barra->Botao(Botao)); }

  // A new return on MARIA.
  void Nova() {
    Clica("BtnInclue");
    Digita(*Tela->ControleDoCampo("FK_Entidades"), "10");
  }
  // An item typed: product, then unit value and quantity when given,
  // saved; the next insert the toolbar starts is cancelled, the saved item
  // current.
  void Lanca(const char* Produto, const char* Valor, const char* Quantidade) {
    if (Itens().DataSet.State() == TDataSetState::dsBrowse) ClicaItem(TB::bInclue);
    Digita(Item("FK_GRADEPRODUTO"), Produto);
    if (Valor) Digita(Item("VALORUNITARIO"), Valor);
    if (Quantidade) Digita(Item("QUANTIDADE"), Quantidade);
    ClicaItem(TB::bGrava);
  }
  void EncerraItens() {
    if (Itens().DataSet.State() == TDataSetState::dsInsert) ClicaItem(TB::bCancela);
  }
  std::string Cabecalho(const char* Campo) { return Tela->DataSet().FieldByName(Campo).AsString(); }
  std::string ItemAtual(const char* Campo) { return Itens().DataSet.FieldByName(Campo).AsString(); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

// The item's value is the quantity times the unit value rounded to cents;
// the return's total and balance are the items'.
TEST_F(DevolucaoVenda, TotaisDoItemEDaDevolucao) {
  const struct {
    const char *Valor, *Quantidade, *Total;
  } Casos[] = {{"10", "1", "10"}, {"3,333333", "3", "10"}};
  Abre();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    Nova();
    Lanca("P02", C.Valor, C.Quantidade);
    EncerraItens();
    EXPECT_EQ(ItemAtual("ValorTotal"), C.Total);
    EXPECT_EQ(ItemAtual("FK_UnidadeMedida"), "5");
    EXPECT_EQ(ItemAtual("CodigoUnidade"), "UN");
    EXPECT_EQ(ItemAtual("Defeito"), "N");
    EXPECT_EQ(Cabecalho("ValorTotal"), C.Total);
    EXPECT_EQ(Cabecalho("Saldo"), C.Total);
    Clica("BtnGrava");
    Roteiro.Responde("Sim");
    Tela->Barra().BotaoCancela()->Click();
  }
  EXPECT_EQ(Sessao.Valor("select list(VALORTOTAL || '/' || SALDO || '/' || FK_USUARIOS || '/' || CANCELADO, ' ')"
                         " from (select * from DEVOLUCAOVENDA where PK >= 100 order by PK)"),
            "10.00/10.00/1/N 10.00/10.00/1/N");
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSDEVOLUCAOVENDA I join DEVOLUCAOVENDA D on D.PK = I.FK_DEVOLUCAOVENDA"
                         " where D.PK >= 100 and I.PK is not null"),
            "2");
}

// The price of the station's table comes only for a zero unit value; a
// product changed afterwards keeps the value and the total follows; the
// same variant twice is refused; no items, no save.
TEST_F(DevolucaoVenda, PrecoSugeridoRepeticaoESemItens) {
  Abre();
  Nova();
  Lanca("P01", nullptr, "2");
  EncerraItens();
  ClicaItem(TB::bAltera);
  EXPECT_FALSE(dynamic_cast<TKvCustomDbLookupComboBox1&>(Item("FK_UNIDADEMEDIDA")).Edit()->Enabled());
  ClicaItem(TB::bCancela);
  EXPECT_EQ(ItemAtual("ValorUnitario"), "7,5");
  EXPECT_EQ(ItemAtual("ValorTotal"), "15");
  ClicaItem(TB::bAltera);
  Digita(Item("FK_GRADEPRODUTO"), "P02");
  ClicaItem(TB::bGrava);
  EncerraItens();
  EXPECT_EQ(ItemAtual("CodigoProduto"), "P02");
  EXPECT_EQ(ItemAtual("ValorUnitario"), "7,5");
  EXPECT_EQ(ItemAtual("ValorTotal"), "15");
  const size_t Antes = Roteiro.Textos().size();
  Lanca("P02", "1", "1");
  ASSERT_GT(Roteiro.Textos().size(), Antes);
  EXPECT_EQ(Roteiro.Textos().back(), "Código repetido !!!");
  ClicaItem(TB::bCancela);
  EXPECT_EQ(Itens().DataSet.RecordCount(), 1);
  Roteiro.Responde("Sim");
  ClicaItem(TB::bExclue);
  Clica("BtnGrava");
  EXPECT_EQ(Roteiro.Textos().back(), "Não existem itens Devolvidos.");
  EXPECT_EQ(Sessao.Valor("select count(*) from DEVOLUCAOVENDA"), "3");
}

// An item without a customer is refused; the store's default customer
// starts a new return, the focus on "Identificação".
TEST_F(DevolucaoVenda, ClienteDaDevolucao) {
  Abre();
  Clica("BtnInclue");
  ClicaItem(TB::bInclue);
  EXPECT_EQ(Roteiro.Textos().back(), "Cliente não definido.");
  EXPECT_EQ(Itens().DataSet.State(), TDataSetState::dsBrowse);
  Roteiro.Responde("Sim");
  Tela->Barra().BotaoCancela()->Click();
  Sessao.Executa({"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CLIENTEDEFAULTVENDA)"
                  " values (1, 1, 10) matching (FK_EMPRESAS)"});
  RecarregaConfiguracaoLoja();
  Abre();
  Clica("BtnInclue");
  EXPECT_EQ(Cabecalho("FK_Entidades"), "10");
  EXPECT_EQ(Tela->ActiveControl(), Tela->ControleDoCampo("Identificacao"));
}

// Fully used: no change; used at all: no deletion; partly used: changed
// with customer and date locked, and a change of its items keeps the part
// used (20,00 less 5,00 of balance): 3 x 10,00 gives a balance of 15,00.
TEST_F(DevolucaoVenda, CreditoUtilizado) {
  Abre(1);
  Clica("BtnAltera");
  EXPECT_EQ(Roteiro.Textos().back(), "Este Crédito já foi totalmente utilizado.");
  EXPECT_EQ(Tela->Barra().Modo(), 0);
  Abre(2);
  Clica("BtnExclue");
  EXPECT_EQ(Roteiro.Textos().back(), "Este Crédito já foi utilizado.");
  EXPECT_EQ(Sessao.Valor("select count(*) from DEVOLUCAOVENDA where PK = 2"), "1");
  Clica("BtnAltera");
  ASSERT_EQ(Tela->Barra().Modo(), 2);
  EXPECT_FALSE(dynamic_cast<TKvCustomDbLookupComboBox1&>(*Tela->ControleDoCampo("FK_Entidades")).Edit()->Enabled());
  EXPECT_FALSE(Tela->ControleDoCampo("Data")->Enabled());
  ClicaItem(TB::bAltera);
  Digita(Item("QUANTIDADE"), "3");
  ClicaItem(TB::bGrava);
  EncerraItens();
  EXPECT_EQ(Cabecalho("ValorTotal"), "30");
  EXPECT_EQ(Cabecalho("Saldo"), "15");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select VALORTOTAL || '/' || SALDO from DEVOLUCAOVENDA where PK = 2"), "30.00/15.00");
  // A total below the part used is refused.
  Clica("BtnAltera");
  ClicaItem(TB::bAltera);
  Digita(Item("QUANTIDADE"), "1");
  ClicaItem(TB::bGrava);
  EncerraItens();
  Clica("BtnGrava");
  EXPECT_EQ(Roteiro.Textos().back(), "O total da devolução não pode ficar abaixo da parte do crédito já utilizada.");
  EXPECT_EQ(Sessao.Valor("select VALORTOTAL || '/' || SALDO from DEVOLUCAOVENDA where PK = 2"), "30.00/15.00");
}

// Opened to hand back the return saved: its key is the routine's answer.
TEST_F(DevolucaoVenda, ChaveDaDevolucaoGravada) {
  int Devolvida = -1;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& T = dynamic_cast<TCadDevolucaoVenda&>(Form);
    Driver::Clica(*T.Barra().BotaoInclue());
    Digita(*T.ControleDoCampo("FK_Entidades"), "10");
    Driver::Clica(*T.Detalhe("ItensDevolucao")->Barra->Botao(TB::bInclue));
    Digita(*T.Detalhe("ItensDevolucao")->Controles.at("FK_GRADEPRODUTO"), "P02");
    Digita(*T.Detalhe("ItensDevolucao")->Controles.at("VALORUNITARIO"), "4");
    Driver::Clica(*T.Detalhe("ItensDevolucao")->Barra->Botao(TB::bGrava));
    Driver::Clica(*T.Barra().BotaoGrava());
    EXPECT_EQ(T.Barra().Modo(), 0);
    T.Close();
  });
  Devolvida = AbreCadDevolucaoVenda(nullptr, true, 0);
  EXPECT_EQ(Sessao.Valor("select PK || '/' || VALORTOTAL || '/' || SALDO from DEVOLUCAOVENDA where PK > 3"),
            std::to_string(Devolvida) + "/4.00/4.00");
}

}  // namespace
