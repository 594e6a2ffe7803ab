// The card administrators' register over the server, typed and clicked: a
// new administrator with both card kinds and the trade name from the name,
// its credit fee rows shown "Até n", the code unique within the company or
// group, and the card kinds unticked locking and clearing their values, the
// credit fee rows deleted at save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/cadastros/SelecaoImpressaoCadastro.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Administrator 1 (code 12) of the company's group with three credit fee rows and a
// debit fee of 1.50.
class CadAdmCartaoCredito : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into ADMCARTAOCREDITO (PK, FK_GRUPOEMPRESAS, CODADMCARTAO, NOME, APELIDO, CARTAOCREDITO,"
                    " CARTAODEBITO, QTDEDIASCREDITO, QTDEDIASDEBITO, PERCTAXADEBITO) values (1, 1, 12, 'REDE CARTOES',"
                    " 'REDE', 'S', 'S', 30, 1, 1.50)",
                    "insert into PARCELASADMCARTAOCREDITO (PK, FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO)"
                    " values (1, 1, 1, 1.80)",
                    "insert into PARCELASADMCARTAOCREDITO (PK, FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO)"
                    " values (2, 1, 3, 2.00)",
                    "insert into PARCELASADMCARTAOCREDITO (PK, FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO)"
                    " values (3, 1, 6, 3.50)",
                    "alter sequence G_ADMCARTAOCREDITO restart with 100",
                    "alter sequence G_PARCELASADMCARTAOCREDITO restart with 100"});
  }
  // The screen built by its factory, on the administrator of that key (0: none).
  void Abre(int Pk) {
    Tela.reset(TelaDaClasse("TCadAdmCartaoCredito").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(Pk));
    Tela->Show();
  }
  void Clica(const std::string& Nome) {
    auto* B = TDriverSemJanela::Procura<TControl>(*Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    TDriverSemJanela::Clica(*B);
  }
  bool Marcado(const char* Nome) { return TDriverSemJanela::Procura<TCustomCheckBox>(*Tela, Nome)->Checked(); }
  bool Habilitado(const char* Nome) { return TDriverSemJanela::Procura<TControl>(*Tela, Nome)->Enabled(); }
  std::string Texto(const char* Nome) { return TDriverSemJanela::Procura<TCustomEdit>(*Tela, Nome)->Text(); }
  // The fee rows as the grid shows them: "Parcelas" and "% Taxa".
  std::vector<std::string> Taxas() {
    TClientDataSet& P = Tela->Detalhe("Parcelas")->DataSet;
    std::vector<std::string> R;
    for (P.First(); !P.Eof(); P.Next())
      R.push_back(P.FieldByName("CalcNumeroParcelas").AsString() + " " +
                  P.FieldByName("PERCTAXACREDITO").AsBCD().ComEscala(2).ParaTexto());
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

// A new administrator starts with both kinds ticked; entering the trade name
// takes the name's first ten characters; saved with code 12 it is refused as
// the other administrator's, with 13 it is saved with its fee row for up to
// 3 installments.
TEST_F(CadAdmCartaoCredito, NovaComOsDoisCartoesEATaxaAteTres) {
  Abre(0);
  Clica("BtnInclue");
  EXPECT_TRUE(Marcado("DBCKCartaoCredito"));
  EXPECT_TRUE(Marcado("DBCKCartaoDebito"));
  DigitaESai(*Tela, "DBEDCodAdmCartao", "12", "DBEDNome");
  DigitaESai(*Tela, "DBEDNome", "CIELO PAGAMENTOS", "DBEDApelido");
  EXPECT_EQ(Texto("DBEDApelido"), "CIELO PAGA");
  Clica("BtnInclueParcelas");
  DigitaESai(*Tela, "DBEDNumeroParcelasParcelas", "3", "DBEDPercTaxaCreditoParcelas");
  DigitaESai(*Tela, "DBEDPercTaxaCreditoParcelas", "2,00", "BtnGravaParcelas");
  Clica("BtnGravaParcelas");
  Clica("BtnCancelaParcelas");
  EXPECT_EQ(Taxas(), (std::vector<std::string>{"Até 3 2.00"}));
  Clica("BtnGrava");
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
  EXPECT_EQ(Sessao.Valor("select count(*) from ADMCARTAOCREDITO"), "1");
  DigitaESai(*Tela, "DBEDCodAdmCartao", "13", "DBEDNome");
  Clica("BtnGrava");
  // The company's group owns it, as the group's administrators are the company's.
  EXPECT_EQ(Sessao.Linhas("select A.CODADMCARTAO, A.APELIDO, A.CARTAOCREDITO, A.CARTAODEBITO, A.FK_GRUPOEMPRESAS,"
                          " P.NUMEROPARCELAS, P.PERCTAXACREDITO from ADMCARTAOCREDITO A join PARCELASADMCARTAOCREDITO P"
                          " on P.FK_ADMCARTAOCREDITO = A.PK where A.CODADMCARTAO = 13"),
            (TLinhas{{"13", "CIELO PAGA", "S", "S", "1", "3", "2.00"}}));
}

// Unticking credit locks its days and fees and empties the fee table, and
// unticking debit locks and clears its days and fee; saved, the three fee
// rows are gone and the values cleared.
TEST_F(CadAdmCartaoCredito, CartoesDesmarcadosLimpamSeusValores) {
  Abre(1);
  EXPECT_EQ(Taxas(), (std::vector<std::string>{"Até 1 1.80", "Até 3 2.00", "Até 6 3.50"}));
  Clica("BtnAltera");
  EXPECT_TRUE(Habilitado("DBEDQtdeDiasCredito"));
  Clica("DBCKCartaoCredito");
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  EXPECT_FALSE(Habilitado("DBEDQtdeDiasCredito"));
  EXPECT_FALSE(Habilitado("BtnInclueParcelas"));
  EXPECT_TRUE(Taxas().empty());
  Clica("DBCKCartaoDebito");
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  EXPECT_FALSE(Habilitado("DBEDQtdeDiasDebito"));
  EXPECT_FALSE(Habilitado("DBEDPercTaxaDebito"));
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from PARCELASADMCARTAOCREDITO"), "0");
  EXPECT_EQ(Sessao.Linhas("select CARTAOCREDITO, CARTAODEBITO, coalesce(QTDEDIASCREDITO, -1),"
                          " coalesce(QTDEDIASDEBITO, -1), coalesce(PERCTAXADEBITO, -1) from ADMCARTAOCREDITO"),
            (TLinhas{{"N", "N", "-1", "-1", "-1.00"}}));
}

// On day one the demonstration's administrator takes credit cards at 2.00 %
// up to 3 installments and 3.50 % up to 6, in 30 days, and debit cards at
// 1.50 % the next day.
TEST_F(CadAdmCartaoCredito, AdministradoraDaDemonstracao) {
  Sessao.CarregaDemonstracao();
  Abre(std::stoi(Sessao.Valor("select PK from ADMCARTAOCREDITO where CODADMCARTAO = 1 and FK_GRUPOEMPRESAS = 1")));
  EXPECT_EQ(Taxas(), (std::vector<std::string>{"Até 3 2.00", "Até 6 3.50"}));
  EXPECT_EQ(Sessao.Linhas("select APELIDO, QTDEDIASCREDITO, QTDEDIASDEBITO, PERCTAXADEBITO from ADMCARTAOCREDITO"
                          " where CODADMCARTAO = 1"),
            (TLinhas{{"Rede", "30", "1", "1.50"}}));
}

// The print button's list over the demonstration's layout: codes 12 to 345
// give the title with both codes in six digits and the parameter lines of the
// company, its group and the two codes, in that order.
TEST_F(CadAdmCartaoCredito, RelacaoPeloBotaoImprime) {
  Sessao.CarregaDemonstracao();
  Sessao.Executa({"insert into ADMCARTAOCREDITO (PK, FK_GRUPOEMPRESAS, CODADMCARTAO, NOME, APELIDO, CARTAOCREDITO,"
                  " CARTAODEBITO) values (2, 1, 345, 'CARTOES SUL', 'SUL', 'S', 'N')"});
  Abre(1);
  std::string Caption, Titulo, Descricao;
  std::vector<std::string> Parametros;
  int Layout = 0;
  bool Marcas = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& S = dynamic_cast<TSelecaoImpressaoCadastro&>(F);
    Caption = S.Caption();
    Marcas = TDriverSemJanela::Procura<TCheckBox>(S, "CkBCartao Credito")->Checked() &&
             TDriverSemJanela::Procura<TCheckBox>(S, "CkBCartao Debito")->Checked();
    S.Imprime = [&](TComponent*, int Pk, const std::string& T, const std::vector<std::string>& P) {
      Layout = Pk;
      Titulo = T;
      Parametros = P;
    };
    DigitaNoForm(S, "DBLCInicial", "12", "DBLCFinal");
    DigitaNoForm(S, "DBLCFinal", "345", "DBLCConfiguracao");
    DigitaNoForm(S, "DBLCConfiguracao", "16", "BtnImprime");
    Descricao = S.DBLCConfiguracao->Dados().FieldByName("DESCRICAO").AsString();
    TDriverSemJanela::Clica(*S.BtnImprime);
    TDriverSemJanela::Clica(*S.BtnCancela);
  });
  Clica("BtnImprime");
  EXPECT_EQ(Caption, "Seleção para Impressão Tabela Administradora Cartão ");
  EXPECT_TRUE(Marcas);
  EXPECT_EQ(Descricao, "Administradoras de Cartão");
  EXPECT_EQ(Layout, std::stoi(Sessao.Valor("select PK from LAYOUTSCUSTOMIZADOS where FK_SELECTSRELATORIOS = 16")));
  EXPECT_EQ(Titulo, "Relação de Administradora de Cartões - Codigos de:000012 ate:000345");
  EXPECT_EQ(Parametros, (std::vector<std::string>{"FK_Empresas=1", "FK_GrupoEmpresas=1", "CodigoInicial=12",
                                                  "CodigoFinal=345"}));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

}  // namespace
