// The quotation approval over a real database, typed and clicked: an
// offer approved turns the item's other undecided offers down and keeps
// those not made, the approved quantity typed over the offered one, all
// saved by "&Confirma"; an offer not made, or a quotation still awaiting
// a supplier, cannot be approved; "Volta Cotado" undoes an approval; the
// approved items shown only when asked; "C&ancela" and Esc ask first.
#include "forms/compras/AprovaCotacao.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverAprovacao = TDriverSemJanela;

// Quotation 5 (number 3) with item 51 (10 screws) answered by 10 at 4.10
// (offer 71), 11 at 3.90 (72) and not by 12 (73, status 4), and item 61
// (4 nuts) by 10 at 2.00 (81); quotation 6 (number 4) whose item 91 still
// awaits supplier 11 (92, status 2) beside 10's answer (93); quotation 7
// (number 5) whose item 95 is approved to 10 (96) over 11 (97) and
// without 12's answer (98).
const std::vector<std::string> CadastroAprovacao{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA) values (1, 1, 3)"
    " matching (FK_EMPRESAS)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'ACO NORTE', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (11, 11, 'BRASIL FIXADORES', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (12, 12, 'CASA DO PARAFUSO', 'S', 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P01', 'PARAFUSO', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (22, 1, 'P02', 'PORCA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'P02', 'PORCA', 'S')",
    "insert into COTACAO (PK, FK_EMPRESAS, FK_USUARIOS, CODIGO, DATAEMISSAO) values (5, 1, 1, 3, '2026-03-02')",
    "insert into COTACAO (PK, FK_EMPRESAS, FK_USUARIOS, CODIGO, DATAEMISSAO) values (6, 1, 1, 4, '2026-03-03')",
    "insert into COTACAO (PK, FK_EMPRESAS, FK_USUARIOS, CODIGO, DATAEMISSAO) values (7, 1, 1, 5, '2026-03-04')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (51, 5, 31, 1, 10, 'PARAFUSO')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (61, 5, 32, 2, 4, 'PORCA')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (91, 6, 31, 1, 5, 'PARAFUSO')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO,"
    " DATAAPROVACAO, FK_USUARIOAPROVACAO) values (95, 7, 31, 1, 6, 'PARAFUSO', '2026-03-05', 1)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (52, 5, 10)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (53, 5, 11)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (54, 5, 12)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (55, 6, 10)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (56, 6, 11)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (57, 7, 10)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (58, 7, 11)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (59, 7, 12)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (71, 51, 52, 3, 10, 4.10, 41.00)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (72, 51, 53, 3, 10, 3.90, 39.00)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORTOTAL) values (73, 51, 54, 4, 10, 0)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (81, 61, 52, 3, 4, 2.00, 8.00)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORTOTAL) values (92, 91, 56, 2, 5, 0)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (93, 91, 55, 3, 5, 4.00, 20.00)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL, QUANTIDADEAPROVADA) values (96, 95, 57, 5, 6, 4.00, 24.00, 6)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (97, 95, 58, 6, 6, 4.20, 25.20)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORTOTAL) values (98, 95, 59, 4, 6, 0)",
};

class AprovaCotacaoTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroAprovacao);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  // The screen as the menu's routine shows it, Acao run on it, then closed.
  void NaAprovacao(const std::function<void(TAprovaCotacao&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TAprovaCotacao&>(F));
      Roteiro.Responde("Sim");
      F.Close();
    });
    AbreRotinaNomeada("AbreAprovaCotacao", nullptr, 0);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverAprovacao::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverAprovacao::Clica(*C);
  }
  static bool Habilitado(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverAprovacao::Procura<TControl>(Tela, Nome);
    return C && C->Enabled();
  }
  // The quotation by its number, then "&Pesquisa".
  static void Pesquisa(TAprovaCotacao& Tela, const std::string& Numero) {
    DigitaNoForm(Tela, "DBLCBCotacao", Numero, "CkExibeAprovados");
    Clica(Tela, "BtnPesquisa");
  }
  // The offer of that key made current by the row toolbar's arrows.
  static void VaiAOferta(TAprovaCotacao& Tela, int Pk) {
    Clica(Tela, "BtnPrimeiroTBDFornecedores");
    for (int N = 0; N < 10 && Tela.cdsFornecedoresCotacao.FieldByName("PK").AsInteger() != Pk; ++N)
      Clica(Tela, "BtnPosteriorTBDFornecedores");
    ASSERT_EQ(Tela.cdsFornecedoresCotacao.FieldByName("PK").AsInteger(), Pk);
  }
  std::string Ofertas(int Item) {
    return Sessao.Valor("select list(L, ' ') from (select PK || ':' || FK_STATUSCOTACAO || ':'"
                        " || coalesce(QUANTIDADEAPROVADA, '-') as L from ITENSFORNECEDORCOTACAO"
                        " where FK_ITENSCOTACAO = " + std::to_string(Item) + " order by PK)");
  }
  std::string Aprovacao(int Item) {
    return Sessao.Valor("select coalesce(cast(DATAAPROVACAO as varchar(10)), '-') || ':'"
                        " || coalesce(FK_USUARIOAPROVACAO, '-') from ITENSCOTACAO where PK = " +
                        std::to_string(Item));
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// 11's 3.90 is the cheapest of item 1: approved with 8 typed over its 10,
// 10's offer not approved, 12's (not made) left alone; saved by Confirma.
TEST_F(AprovaCotacaoTela, AprovaOfertaEOutrasNaoAprovadas) {
  const std::string Hoje = FormatDateTime("yyyy-mm-dd", Date());
  const std::string Usuario = std::to_string(KvAmbiente().iPkUsuario);
  NaAprovacao([&](TAprovaCotacao& T) {
    Pesquisa(T, "3");
    ASSERT_TRUE(T.cdsItensCotacoes.Active());
    EXPECT_FALSE(T.PSelecao->Enabled());
    EXPECT_EQ(T.cdsItensCotacoes.RecordCount(), 2);
    ASSERT_EQ(T.cdsItensCotacoes.FieldByName("PK").AsInteger(), 51);
    EXPECT_EQ(T.MenorOferta(), 72);
    EXPECT_TRUE(Habilitado(T, "BtnAprovaTBDFornecedores"));
    EXPECT_FALSE(Habilitado(T, "BtnVoltaCotado"));
    EXPECT_TRUE(Habilitado(T, "BtnAbreCotacao"));
    EXPECT_TRUE(Habilitado(T, "BtnAbrePedidoCompra"));

    // The offer not made stays as it is.
    VaiAOferta(T, 73);
    Clica(T, "BtnAprovaTBDFornecedores");
    EXPECT_FALSE(T.TBDFornecedores->EditandoItem());

    VaiAOferta(T, 72);
    Clica(T, "BtnAprovaTBDFornecedores");
    ASSERT_TRUE(T.TBDFornecedores->EditandoItem());
    EXPECT_EQ(T.cdsFornecedoresCotacao.FieldByName("QUANTIDADEAPROVADA").AsBCD(), TDecimal::DeTexto("10"));
    EXPECT_EQ(T.cdsFornecedoresCotacao.FieldByName("FK_STATUSCOTACAO").AsInteger(), 5);
    DigitaNoForm(T, "DBEDQuantidadeAprovada", "8", "DBGFornecedoresCotacao");
    Clica(T, "BtnGravaTBDFornecedores");
    EXPECT_FALSE(T.TBDFornecedores->EditandoItem());
    EXPECT_FALSE(T.cdsItensCotacoes.FieldByName("DATAAPROVACAO").IsNull());
    EXPECT_FALSE(Habilitado(T, "BtnAprovaTBDFornecedores"));
    EXPECT_TRUE(Habilitado(T, "BtnVoltaCotado"));
    EXPECT_EQ(Ofertas(51), "71:3:- 72:3:- 73:4:-");
    Clica(T, "BtnConfirma");
    EXPECT_FALSE(T.cdsItensCotacoes.Active());
    EXPECT_TRUE(T.PSelecao->Enabled());
  });
  EXPECT_EQ(Ofertas(51), "71:6:- 72:5:8.000000 73:4:-");
  EXPECT_EQ(Aprovacao(51), Hoje + ":" + Usuario);
  EXPECT_EQ(Ofertas(61), "81:3:-");
  EXPECT_EQ(Aprovacao(61), "-:-");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});

  // The approved item only with "Exibe os Aprovados".
  NaAprovacao([&](TAprovaCotacao& T) {
    Pesquisa(T, "3");
    EXPECT_EQ(T.cdsItensCotacoes.RecordCount(), 1);
    EXPECT_EQ(T.cdsItensCotacoes.FieldByName("PK").AsInteger(), 61);
    Clica(T, "BtnCancela");
    DriverAprovacao::Clica(*T.CkExibeAprovados);
    Clica(T, "BtnPesquisa");
    EXPECT_EQ(T.cdsItensCotacoes.RecordCount(), 2);
  });
}

// While 11 has not answered quotation 4, none of its items is approved.
TEST_F(AprovaCotacaoTela, CotacaoAguardandoFornecedorNaoSeAprova) {
  NaAprovacao([&](TAprovaCotacao& T) {
    Pesquisa(T, "4");
    ASSERT_EQ(T.cdsItensCotacoes.RecordCount(), 1);
    EXPECT_FALSE(Habilitado(T, "BtnAprovaTBDFornecedores"));
    EXPECT_FALSE(Habilitado(T, "BtnVoltaCotado"));
    EXPECT_EQ(T.MenorOferta(), 93);
  });
  EXPECT_EQ(Ofertas(91), "92:2:- 93:3:-");
}

// Quotation 5 has nothing left to decide, so its approved item is shown;
// "Volta Cotado" turns its offers back to 3 but the one not made.
TEST_F(AprovaCotacaoTela, VoltaCotadoDesfazAAprovacao) {
  NaAprovacao([&](TAprovaCotacao& T) {
    Pesquisa(T, "5");
    EXPECT_TRUE(T.CkExibeAprovados->Checked());
    ASSERT_EQ(T.cdsItensCotacoes.RecordCount(), 1);
    EXPECT_TRUE(Habilitado(T, "BtnVoltaCotado"));
    EXPECT_FALSE(Habilitado(T, "BtnAprovaTBDFornecedores"));
    Clica(T, "BtnVoltaCotado");
    EXPECT_TRUE(T.cdsItensCotacoes.FieldByName("DATAAPROVACAO").IsNull());
    EXPECT_TRUE(Habilitado(T, "BtnAprovaTBDFornecedores"));
    Clica(T, "BtnConfirma");
  });
  EXPECT_EQ(Ofertas(95), "96:3:- 97:3:- 98:4:-");
  EXPECT_EQ(Aprovacao(95), "-:-");
}

// "C&ancela" asks and drops the approval; Esc over the list asks and,
// answered "Não", keeps the form open with its list.
TEST_F(AprovaCotacaoTela, CancelaEEscPerguntamAntes) {
  NaAprovacao([&](TAprovaCotacao& T) {
    Pesquisa(T, "3");
    VaiAOferta(T, 71);
    Clica(T, "BtnAprovaTBDFornecedores");
    Clica(T, "BtnGravaTBDFornecedores");
    Roteiro.Responde("Sim");
    Clica(T, "BtnCancela");
    EXPECT_FALSE(T.cdsItensCotacoes.Active());
    Pesquisa(T, "3");
    Roteiro.Responde("Não");
    DriverAprovacao::Clica(*T.DBGItensCotacao);
    DriverAprovacao::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_TRUE(T.cdsItensCotacoes.Active());
  });
  EXPECT_EQ(Ofertas(51), "71:3:- 72:3:- 73:4:-");
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Deseja cancelar ?", "Deseja cancelar operação ?",
                                                         "Deseja cancelar operação ?"}));
}
