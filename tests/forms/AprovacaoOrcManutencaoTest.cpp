// The approval of a maintenance quotation over a real database, driven by
// its radio group, keys and buttons: approving two of three items writes
// statuses 4 and 5 and makes one order of those two in one transaction; a
// failure inside the order's creation keeps neither; a second approval is
// refused; and the other choices' history rows and messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/AprovacaoOrcManutencao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverAprovacao = TDriverSemJanela;

// Quotation 60 (code 3 of 2026-02-10) of customer 8 for the drill, payment
// condition 7, diagnosed (statuses 1, 2 and 3), with items 1 (labour, 1 x
// 30.00), 2 (brush, 2 x 25.00) and 3 (labour, 3 x 10.00).
const std::vector<std::string> OrcamentoDiagnosticado{
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_SITUACAO) values (8, 1, 8, 'OFICINA', 'S', 1)",
    "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER) values"
    " (7, 1, 7, 'A VISTA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO) values"
    " (21, 1, 'MO', 'MAO DE OBRA', 'S', 10)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'MO', 'MAO DE OBRA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO) values"
    " (22, 1, 'L01', 'ESCOVA', 'S', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (34, 22, 'L01', 'ESCOVA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO) values"
    " (24, 1, 'FUR', 'FURADEIRA', 'S', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (36, 24, 'FUR', 'FURADEIRA', 'S')",
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, VALORDESCONTO, VALORLIQUIDO,"
    " PERCENTUALDESCONTO) values (60, 1, 3, '2026-02-10', 110, 0, 110, 0)",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " GARANTIA, FK_CONDICAOPAGAMENTO) values (80, 60, 8, 36, 'FURADEIRA', 'N', 7)",
    "insert into ITENSORCAMENTOMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
    " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (90, 60, 1, 31, 5, 1, 30, 30)",
    "insert into ITENSORCAMENTOMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
    " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (91, 60, 2, 34, 5, 2, 25, 50)",
    "insert into ITENSORCAMENTOMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
    " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (92, 60, 3, 31, 5, 3, 10, 30)",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (60, 1, '2026-02-10')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (60, 2, '2026-02-11')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (60, 3, '2026-02-12')"};

class AprovacaoOrcManutencao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(OrcamentoDiagnosticado);
    RecarregaConfiguracaoLoja();
  }
  void Abre() {
    Tela = std::make_unique<TAprovacaoOrcManutencao>(nullptr);
    ASSERT_TRUE(Tela->Abre(0));
    ASSERT_TRUE(Tela->Prepara(60));
    Tela->Show();
  }
  // The choice's button clicked and the group left with Enter.
  void Escolhe(const std::string& Valor) {
    auto& G = dynamic_cast<TKvDbRadioGroup&>(*Tela->FindComponent("RGSituacao"));
    const auto& Valores = G.Values();
    const auto Botao = std::find(Valores.begin(), Valores.end(), Valor);
    ASSERT_NE(Botao, Valores.end()) << Valor;
    DriverAprovacao::Clica(*G.Botao(static_cast<int>(Botao - Valores.begin())));
    DriverAprovacao::Pressiona(Teclas::VK_RETURN);
  }
  void Clica(const char* Botao) { DriverAprovacao::Clica(ControleDoForm(*Tela, Botao)); }
  // The items grid focused, Down pressed so many times, then the key.
  void NoItem(int Abaixo, uint16_t Tecla) {
    Tela->FocusControl(&ControleDoForm(*Tela, "DBGItensOrcamento"));
    for (int I = 0; I < Abaixo; ++I) DriverAprovacao::Pressiona(Teclas::VK_DOWN);
    DriverAprovacao::Pressiona(Tecla);
  }
  std::string Marcas() {
    std::string R;
    for (Tela->cdsItensOrcamento.First(); !Tela->cdsItensOrcamento.Eof(); Tela->cdsItensOrcamento.Next())
      R += Tela->cdsItensOrcamento.FieldByName("Aprovado").AsString();
    Tela->cdsItensOrcamento.First();
    return R;
  }
  std::string Historico() {
    return Sessao.Valor(
        "select list(FK_SITUACAOORCAMENTOMANUTENCAO, ' ') from (select * from"
        " HISTORICOORCAMENTOMANUTENCAO where FK_ORCAMENTOMANUTENCAO = 60"
        " order by FK_SITUACAOORCAMENTOMANUTENCAO)");
  }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TAprovacaoOrcManutencao> Tela;
};

// Without rows 4 to 6 it opens waiting for the approval, no item marked.
// Approved with the second item unmarked by Space: rows 4 and 5, the marks
// saved, and one order holding items 1 and 3 (renumbered 1 and 2) on the
// same product row, its first status open. A second approval is refused
// with nothing changed.
TEST_F(AprovacaoOrcManutencao, AprovaDoisDeTresItensNumPedido) {
  Abre();
  EXPECT_EQ(Tela->Situacao(), 4);
  EXPECT_EQ(Marcas(), "NNN");
  Escolhe("5");
  EXPECT_EQ(Marcas(), "SSS");
  NoItem(1, ' ');
  EXPECT_EQ(Marcas(), "SNS");
  Clica("BtnConfirma");
  EXPECT_EQ(Tela->ModalResult(), mrOk);
  EXPECT_EQ(Historico(), "1 2 3 4 5");
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSATUALORCAMENTOMANUT(60)"), "5");
  EXPECT_EQ(Sessao.Valor("select list(APROVADO, '') from (select * from ITENSORCAMENTOMANUTENCAO order by CODIGOITEM)"),
            "SNS");
  ASSERT_EQ(Sessao.Valor("select count(*) from PEDIDOMANUTENCAO"), "1");
  EXPECT_EQ(
      Sessao.Linhas("select I.CODIGOITEM, G.CODIGOPRODUTO, I.QUANTIDADE, I.VALORTOTAL from ITENSPEDIDOMANUTENCAO I"
                    " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO order by I.CODIGOITEM"),
      (TLinhas{{"1", "MO", "1.000000", "30.00"}, {"2", "MO", "3.000000", "30.00"}}));
  EXPECT_EQ(Sessao.Valor("select FK_PEDIDOMANUTENCAO from PRODUTOSEMMANUTENCAO where PK = 80"),
            Sessao.Valor("select PK from PEDIDOMANUTENCAO"));
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSATUALPEDIDOMANUT((select PK from PEDIDOMANUTENCAO))"), "1");

  Tela.reset();
  Abre();
  EXPECT_EQ(Tela->Situacao(), 5);
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnConfirma");
  EXPECT_EQ(Desde(Antes).size(), 1u);
  EXPECT_NE(Tela->ModalResult(), mrOk);
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOMANUTENCAO"), "1");
  EXPECT_EQ(Historico(), "1 2 3 4 5");
}

// The order's creation failing (its insert refused by a check) rolls
// the whole save back: no status row, no mark, no order; the form stays.
TEST_F(AprovacaoOrcManutencao, FalhaNoPedidoNaoGravaNada) {
  Sessao.Executa({"alter table PEDIDOMANUTENCAO add constraint CK_RECUSA_PEDIDO check (CODIGO < 0)"});
  Abre();
  Escolhe("5");
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnConfirma");
  ASSERT_EQ(Desde(Antes).size(), 1u);
  EXPECT_NE(Desde(Antes)[0].find("CK_RECUSA_PEDIDO"), std::string::npos) << Desde(Antes)[0];
  EXPECT_NE(Tela->ModalResult(), mrOk);
  EXPECT_EQ(Historico(), "1 2 3");
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSORCAMENTOMANUTENCAO where APROVADO is not null"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOMANUTENCAO"), "0");
}

// The other choices: an approval with every item unmarked by "-" refused
// with its message; an approval dated before the contact refused; a
// cancellation keeping row 4 and adding 6; back to the diagnosis removing
// 4, 5 and 6 with every item not approved.
TEST_F(AprovacaoOrcManutencao, OutrasEscolhasEMensagens) {
  Sessao.Executa(
      {"insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
       " DATA) values (60, 4, '2026-02-13')"});
  Abre();
  EXPECT_EQ(Tela->Situacao(), 4);
  EXPECT_EQ(Tela->DataSet().FieldByName("DataContato").AsString(), "13/02/2026");
  Escolhe("5");
  NoItem(0, Teclas::VK_SUBTRACT);
  EXPECT_EQ(Marcas(), "NNN");
  size_t Antes = Roteiro.Textos().size();
  Clica("BtnConfirma");
  EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"Não existem itens a serem aprovados."}));
  NoItem(0, Teclas::VK_ADD);
  EXPECT_EQ(Marcas(), "SSS");
  Antes = Roteiro.Textos().size();
  DigitaNoForm(*Tela, "EDAprovacao", "12/02/26", "EDAprovacao");
  DriverAprovacao::Pressiona(Teclas::VK_TAB);
  EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"A Data de Aprovação não pode ser inferior a Data de Contato."}));
  Escolhe("6");
  EXPECT_EQ(Marcas(), "NNN");
  Clica("BtnConfirma");
  EXPECT_EQ(Historico(), "1 2 3 4 6");
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOMANUTENCAO"), "0");
  Tela.reset();
  Abre();
  EXPECT_EQ(Tela->Situacao(), 6);
  Escolhe("3");
  Clica("BtnConfirma");
  EXPECT_EQ(Historico(), "1 2 3");
  EXPECT_EQ(Sessao.Valor("select list(APROVADO, '') from ITENSORCAMENTOMANUTENCAO"), "NNN");
}

}  // namespace
