// The input lines of a phase over a real database, driven through their
// controls: a return's negative value and the phase cost, the cost price
// kept or taken with the product, the lot button by the product's controls,
// a direction change moving the lot rows to the other stock, and a line of
// an incoming invoice kept as the invoice's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Quantity decimals 3; the raw-material operations 1 on stock 1 (exit) and
// 2 on stock 2 (entry); order 800 (code 80) of 10 MESA, its phase 801
// (code 1) with the line of 10 CHAPA at 3,00; PARAFUSO costs 10,00 and
// CHAPA 4,00.
const std::vector<std::string> CadastroInsumosOP{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA) values (1, 1, 3, 2)",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 1, 'MP')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (1, 1, 1, 'MP', 'S', 1, 'S', 'A')",
    "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_OPFISESTSAIDAMP, FK_OPFISESTENTRADAMP, USAPROGRAMACAOPORFASE)"
    " values (1, 1, 1, 1, 'N')",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE) values (21, 1, 'P01', 'MESA', 'S', 'S', 5, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE, CONTROLAESTOQUE)"
    " values (22, 1, 'P02', 'CHAPA', 'S', 5, 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'P01', 'MESA', 'MESA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (32, 22, 'P02', 'CHAPA', 'CHAPA', 'S')",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, VALORCUSTOHORA) values (71, 1, 1, 'ANA', 20)",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, VALORCUSTOHORA) values (72, 1, 2, 'BRUNO', 30)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO, PRODUCAOINTERNA, MATERIAPRIMACLIENTE) values (800, 1, 80, '2026-03-01', 31, 'MESA', 10,"
    " 1, 'S', 'N')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO) values (801, 800, 2, 1)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_GRADEPRODUTO, FK_FASESORDEMPRODUCAO, QUANTIDADE, ENTRADASAIDA, AJUSTE, DATA)"
    " values (811, 32, 801, 10, 'S', 'N', '2026-03-02')"};


const std::vector<std::string> EstoqueEntradaMP{
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (2, 1, 1, 2, 'MP ENTRADA')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (2, 1, 2, 'MP ENTRADA', 'E', 2, 'S', 'A')",
    "update CONFIGURACAOPCP set FK_OPFISESTENTRADAMP = 2",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE, CONTROLAESTOQUE,"
    " PRECOCUSTO) values (23, 1, 'P03', 'PARAFUSO', 'S', 5, 'N', 10)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (33, 23, 'P03', 'PARAFUSO', 'PARAFUSO', 'S')",
    "update PRODUTOS set PRECOCUSTO = 4 where PK = 22",
    "update INSUMOSCONSUMIDOS set PRECOCUSTO = 3 where PK = 811"};

// Each test gets a fresh fixture with both lists loaded, and opens the screen itself, so it can
// change rows first.
class InsumosConsumidosTela : public ::testing::Test {
protected:
  InsumosConsumidosTela() : Sessao("ADMINISTRADOR") {}
  void SetUp() override {
    Sessao.Executa(CadastroInsumosOP);
    Sessao.Executa(EstoqueEntradaMP);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  std::unique_ptr<TTelaGenerica> Abre() {
    // Tests change rows after SetUp, so the reload is repeated at each opening.
    RecarregaConfiguracaoLoja();
    // The factory hands back a raw pointer that the unique_ptr takes over, so the screen lives as
    // long as the test's variable.
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadInsumosConsumidosOP").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    // Only the order code is typed. Order 800 has the single phase 801, and the tests find its
    // line ready without choosing a phase.
    DigitaNoForm(*Tela, "DBLCOrdemProducao", "80", "DBLCFaseOrdemProducao");
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) { Driver::Clica(ControleDoForm(Tela, Nome)); }
  // Button 0 is the entry ("E" once saved). Tab then leaves the group, as a user would before
  // going on to another control. The method has to return void because ASSERT_NE does a plain
  // return on failure.
  static void Direcao(TTelaGenerica& Tela, int Botao) {
    auto* R = Driver::Procura<TKvDbRadioGroup>(Tela, "DBRGEntradaSaida");
    ASSERT_NE(R, nullptr);
    Driver::Clica(*R->Botao(Botao));
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // Gives the value with a fixed number of decimals and a point, so a price of 10 at 2 places
  // reads "10.00". The screen's own edits show a comma instead, as in "30,00".
  static std::string Campo(TTelaGenerica& Tela, const char* Nome, int Casas) {
    return Tela.DataSet().FieldByName(Nome).AsBCD().ComEscala(Casas).ParaTexto();
  }
  // Returns only the messages added since the previous call: with one already seen and two in the
  // script, it gives just the second. This relies on the script's list only growing, because the
  // count seen is used as an offset into it.
  std::vector<std::string> Mensagens() {
    const std::vector<std::string> Todas = Roteiro.Textos();
    std::vector<std::string> Novas(Todas.begin() + static_cast<std::ptrdiff_t>(FVistas), Todas.end());
    FVistas = Todas.size();
    return Novas;
  }
  // Meant for queries that give one value; at() throws when there is no row, which fails the test.
  std::string Valor(const std::string& Sql) { return Sessao.Linhas(Sql).at(0).at(0); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;

private:
  // How many of the script's messages earlier calls of Mensagens have already returned.
  size_t FVistas = 0;
};

const std::vector<std::string> NenhumaInsumos;

// 10 at 3,00 is 30,00; a return of 2 PARAFUSO at its 10,00 is -20,00 and
// leaves the phase cost at 10,00.
TEST_F(InsumosConsumidosTela, DevolucaoNegativaBaixaOCustoDaFase) {
  auto Tela = Abre();
  EXPECT_EQ(dynamic_cast<TEdit&>(ControleDoForm(*Tela, "EdCustoTotalFase")).Text(), "30,00");
  Clica(*Tela, "BtnInclue");
  DigitaNoForm(*Tela, "DBLCFK_GradeProduto", "P03", "DBEDQuantidade");
  Direcao(*Tela, 0);
  DigitaNoForm(*Tela, "DBEDQuantidade", "2", "DBEDPrecoCusto");
  EXPECT_EQ(Campo(*Tela, "PRECOCUSTO", 2), "10.00");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), NenhumaInsumos);
  // The quantity is stored positive, 2.000, and the return is told only by the "E"; the minus sign
  // appears just in the calculated total below.
  EXPECT_EQ(Valor("select ENTRADASAIDA || ' ' || cast(QUANTIDADE as numeric(18,3)) || ' ' ||"
                  " cast(PRECOCUSTO as numeric(18,2)) || ' ' || AJUSTE from INSUMOSCONSUMIDOS where FK_GRADEPRODUTO = 33"),
            "E 2.000 10.00 N");
  // The calculated field belongs to the current row, so the dataset is placed on the new line
  // before it is read.
  ASSERT_TRUE(Tela->DataSet().Locate("FK_GRADEPRODUTO", {TValor::Inteiro32(33)}, 0));
  EXPECT_EQ(Campo(*Tela, "CalcValorTotalItem", 2), "-20.00");
  // 30,00 of the CHAPA line less 20,00 of the return leaves 10,00.
  EXPECT_EQ(dynamic_cast<TEdit&>(ControleDoForm(*Tela, "EdCustoTotalFase")).Text(), "10,00");
}

// The same product picked again keeps the typed price; another takes its own.
TEST_F(InsumosConsumidosTela, PrecoDeCustoPeloProduto) {
  auto Tela = Abre();
  Clica(*Tela, "BtnAltera");
  DigitaNoForm(*Tela, "DBLCFK_GradeProduto", "P02", "DBEDQuantidade");
  // The product's own price is 4,00, so 3.00 here shows that picking the same product did not
  // fetch it again.
  EXPECT_EQ(Campo(*Tela, "PRECOCUSTO", 2), "3.00");
  DigitaNoForm(*Tela, "DBLCFK_GradeProduto", "P03", "DBEDQuantidade");
  EXPECT_EQ(Campo(*Tela, "PRECOCUSTO", 2), "10.00");
  EXPECT_EQ(Mensagens(), NenhumaInsumos);
}

// A lot-controlled product without stock control shows no lot button; with
// it, its line's lots follow a change from "Saída" to "Entrada" into the
// entry stock and are saved there.
TEST_F(InsumosConsumidosTela, LotesSeguemADirecao) {
  // Lot control is turned on alone first; stock control for the same product comes only in the
  // second half.
  Sessao.Executa({"update PRODUTOS set CONTROLALOTEPRODUTO = 'S' where PK = 22"});
  {
    // The inner block destroys this screen before the rows change, and the second half opens a new
    // one on the new data.
    auto Tela = Abre();
    EXPECT_FALSE(ControleDoForm(*Tela, "BtnLotes").Enabled());
  }
  Sessao.Executa({"update PRODUTOS set CONTROLAESTOQUE = 'S' where PK = 22",
                  "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (41, 1, 32, 'L1')",
                  "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_INSUMOSCONSUMIDOS, FK_ESTOQUE, QUANTIDADE,"
                  " ENTRADASAIDA, ORDEMLANCAMENTO) values (851, 41, 811, 1, 10, 'S', 1)"});
  auto Tela = Abre();
  EXPECT_TRUE(ControleDoForm(*Tela, "BtnLotes").Enabled());
  Clica(*Tela, "BtnAltera");
  // Only the line's direction is touched; the lot dialog is never opened, so whatever changes in
  // the lot row comes from the screen itself.
  Direcao(*Tela, 0);
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), NenhumaInsumos);
  // Read through the line's key: the line is now "E", its lot row is "E" too, and the stock went
  // from 1 to 2, the one of entry operation 2.
  EXPECT_EQ(Valor("select I.ENTRADASAIDA || ' ' || M.ENTRADASAIDA || ' ' || M.FK_ESTOQUE from INSUMOSCONSUMIDOS I"
                  " join MOVTOLOTEPRODUTO M on M.FK_INSUMOSCONSUMIDOS = I.PK where I.PK = 811"),
            "E E 2");
}

// A line of an incoming invoice is neither changed nor deleted.
TEST_F(InsumosConsumidosTela, LinhaDaNotaDeCompraTravada) {
  // The link to invoice item 62 is what marks the line as the invoice's; its quantity and price
  // stay as they were.
  Sessao.Executa({"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA) values (61, 1, 4521)",
                  "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, QUANTIDADEITEM) values (62, 61, 32, 1)",
                  "update INSUMOSCONSUMIDOS set FK_ITENSNOTAENTRADA = 62 where PK = 811"});
  auto Tela = Abre();
  for (const char* Botao : {"BtnAltera", "BtnExclue"}) {
    SCOPED_TRACE(Botao);
    Clica(*Tela, Botao);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Lancamento realizado pela Nota de Compra"});
    // The mode is 0 after each refusal, so no edit was started and the second button is tried from
    // the same state as the first.
    EXPECT_EQ(Tela->Barra().Modo(), 0);
  }
  // The lock does not reach the invoice button, which stays enabled for such a line.
  EXPECT_TRUE(ControleDoForm(*Tela, "BtnNotaCompra").Enabled());
  EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS"), "1");
}

}  // namespace
