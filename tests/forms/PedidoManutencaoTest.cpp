// The maintenance order over a real database, driven through its controls:
// a new order's single status row "Em Aberto" dated with the order, the
// totals and the discount, the lots and serial numbers checked against the
// item once the order is under maintenance, and the order, its items, lots
// and serials saved in one transaction and read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/servicos/CadPedidoManutencao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverManutencao = TDriverSemJanela;

// Stock 901 of the exit operation 912; customer 8; the labour "MO" (a
// service), the part "L01" under lot control with lot A (10 in stock),
// the part "S01" under serial control with N1 and N2, and the drill "FUR"
// that comes in for repair; every item value typed.
const std::vector<std::string> CadastroManutencao{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA,"
    " CASASDECIMAISVALORES, LANCARPRODUTOREPETIDONOTAPEDIDO, EDITAQUANTIDADEITEM, EDITAUNIDADEITEM,"
    " EDITAVALORUNITARIOITEM) values (1, 1, 3, 3, 2, 'N', 'S', 'S', 'S') matching (FK_EMPRESAS)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (901, 1, 1, 91, 'OFICINA', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (912, 1, 12, 'SAIDA', 'S', 901, 'S')",
    "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUESAIDA) values (1, 1, 912)"
    " matching (FK_EMPRESAS)",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_SITUACAO, FK_TIPOBLOQUEIO)"
    " values (8, 1, 8, 'OFICINA CLIENTE', 'S', 1, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (21, 1, 'MO', 'MAO DE OBRA', 'S', 'N', 10, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'MO', 'MAO DE OBRA', 'MAO DE OBRA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, CONTROLALOTEPRODUTO) values (22, 1, 'L01', 'COM LOTE', 'S', 'S', 1, 5, 5, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (34, 22, 'L01', 'COM LOTE', 'COM LOTE', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, CONTROLANUMEROSERIE) values (23, 1, 'S01', 'COM SERIE', 'S', 'S', 1, 5, 5, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (35, 23, 'S01', 'COM SERIE', 'COM SERIE', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (24, 1, 'FUR', 'FURADEIRA', 'S', 'S', 1, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (36, 24, 'FUR', 'FURADEIRA 650W', 'FURADEIRA 650W', 'S')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (41, 1, 34, 'A')",
    "insert into MOVTOLOTEPRODUTO (PK, FK_ESTOQUE, FK_LOTEPRODUTO, ENTRADASAIDA, QUANTIDADE, ORDEMLANCAMENTO)"
    " values (49, 901, 41, 'E', 10, 1)",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR, ATIVO)"
    " values (61, 35, 'N1', 'UM', 'S')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR, ATIVO)"
    " values (62, 35, 'N2', 'DOIS', 'S')",
    "alter sequence G_ORCAMENTOMANUTENCAO restart with 500",
    "alter sequence G_ITENSPEDIDOMANUTENCAO restart with 600"};

// Order 70 (code 15) under maintenance (status 2 after "Em Aberto") with
// item 201 of 2.0004 L01 at 5.00 on a lot row of 2.0001 and item 202 of 2
// S01 at 7.00 with the serial N1 only.
const std::vector<std::string> PedidoEmManutencao{
    "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, VALORDESCONTO, VALORLIQUIDO)"
    " values (70, 1, 15, '2026-03-02', 0, 0, 0)",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " GARANTIA) values (80, 70, 8, 36, 'FURADEIRA 650W', 'N')",
    "insert into HISTORICOPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
    " values (1, 70, 1, '2026-03-02')",
    "insert into HISTORICOPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
    " values (2, 70, 2, '2026-03-03')",
    "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
    " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (201, 70, 1, 34, 5, 2.0004, 5, 10)",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ITENSPEDIDOMANUTENCAO, FK_ESTOQUE, QUANTIDADE,"
    " ENTRADASAIDA, ORDEMLANCAMENTO) values (51, 41, 201, 901, 2.0001, 'S', 1)",
    "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
    " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (202, 70, 2, 35, 5, 2, 7, 14)",
    "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_ITENSPEDIDOMANUTENCAO,"
    " FK_NUMEROSERIEPRODUTO) values (71, 1, 35, 202, 61)"};

class PedidoManutencao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroManutencao);
    RecarregaConfiguracaoLoja();
  }
  void Abre(int Chave = 0) {
    Tela = std::make_unique<TCadPedidoManutencao>(nullptr);
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Show();
  }
  TWinControl& Controle(const std::string& Nome) { return ControleDoForm(*Tela, Nome); }
  void Clica(const std::string& Botao) { DriverManutencao::Clica(Controle(Botao)); }
  // The page shown, as its tab clicked.
  void Aba(const char* Nome) {
    auto* Pagina = dynamic_cast<TTabSheet*>(Tela->FindComponent(Nome));
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  void Digita(const char* Nome, const std::string& Texto, const char* Destino) {
    DigitaNoForm(*Tela, Nome, Texto, Destino);
  }
  // A new order of customer 8 for the drill, its description as the drill's.
  void Novo() {
    Clica("BtnInclue");
    Digita("DbLCBCliente", "8", "DbLCBVendedor");
    Digita("DBLCBProdutoManutencao", "FUR", "DbEDDescricaoProduto");
  }
  // An item of the product, quantity and unit value, saved.
  void Item(const char* Produto, const char* Quantidade, const char* Valor) {
    Aba("TabItensEmpregados");
    Clica("BtnInclueItens");
    Digita("DBLCBProduto", Produto, "DbENQuantidade");
    Digita("DbENQuantidade", Quantidade, "DbENValorUnitario");
    Digita("DbENValorUnitario", Valor, "DbLCBUnidadeMedida");
    Clica("BtnGravaItens");
    // The continued insert's blank item left.
    if (Tela->Itens().State() == TDataSetState::dsInsert) Clica("BtnCancelaItens");
  }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  std::string Campo(const char* Nome) { return Tela->DataSet().FieldByName(Nome).AsString(); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadPedidoManutencao> Tela;
};

// A new order is dated today, shows "Em Aberto" and, saved, has exactly one
// history row of status 1 dated with it, which the procedure answers; a
// later save with another date moves that row instead of adding one.
TEST_F(PedidoManutencao, NovoPedidoTemUmaLinhaEmAberto) {
  Abre();
  Novo();
  EXPECT_EQ(Campo("DescricaoSituacao"), "Em Aberto");
  EXPECT_EQ(Tela->Produto().FieldByName("DescricaoProduto").AsString(), "FURADEIRA 650W");
  EXPECT_EQ(Tela->Produto().FieldByName("Garantia").AsString(), "N");
  Item("MO", "1", "150");
  Clica("BtnGrava");
  ASSERT_EQ(Sessao.Valor("select count(*) from PEDIDOMANUTENCAO"), "1");
  const std::string Pedido = Sessao.Valor("select PK from PEDIDOMANUTENCAO");
  EXPECT_EQ(Sessao.Valor("select list(FK_SITUACAOPEDIDOMANUTENCAO || ' ' || (DATA - current_date), ';')"
                         " from HISTORICOPEDIDOMANUTENCAO where FK_PEDIDOMANUTENCAO = " +
                         Pedido),
            "1 0");
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSATUALPEDIDOMANUT(" + Pedido + ")"), "1");
  Tela.reset();
  Abre(std::stoi(Pedido));
  EXPECT_EQ(Campo("DescricaoSituacao"), "Em Aberto");
  Clica("BtnAltera");
  Digita("DbEDData", "01/03/2026", "DbEDPrevisaoEntrega");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select list(FK_SITUACAOPEDIDOMANUTENCAO || ' ' || DATA, ';')"
                         " from HISTORICOPEDIDOMANUTENCAO where FK_PEDIDOMANUTENCAO = " +
                         Pedido),
            "1 2026-03-01");
}

// Item totals at two decimals and the order's: 3 x 33.33 = 99.99; a 10 %
// discount is 9.999, so 10.00, leaving 89.99 to pay.
TEST_F(PedidoManutencao, TotaisEDesconto) {
  Abre();
  Novo();
  Item("MO", "3", "33,33");
  EXPECT_EQ(Tela->Itens().FieldByName("ValorTotal").AsBCD(), TDecimal(9999, 2));
  EXPECT_EQ(Tela->DataSet().FieldByName("ValorTotal").AsBCD(), TDecimal(9999, 2));
  Digita("DbENPercentualDesconto", "10", "DbENValorDesconto");
  EXPECT_EQ(Tela->DataSet().FieldByName("ValorDesconto").AsBCD(), TDecimal(1000, 2));
  EXPECT_EQ(Tela->DataSet().FieldByName("ValorLiquido").AsBCD(), TDecimal(8999, 2));
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select VALORTOTAL || ' ' || VALORDESCONTO || ' ' || VALORLIQUIDO from PEDIDOMANUTENCAO"),
            "99.99 10.00 89.99");
}

// Under maintenance, lots of 2.0001 for 2.0004 units are the same at three
// decimals, so the item saves; at four the question is asked and Não keeps
// the item in edit. The order's own save then refuses the mismatch.
TEST_F(PedidoManutencao, LotesConferidosNasCasasDaQuantidade) {
  Sessao.Executa(PedidoEmManutencao);
  const char* Pergunta = "Quantidade dos Lotes diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?";
  const struct {
    int Casas;
    std::vector<std::string> Mensagens;
    TDataSetState Estado;
  } Casos[] = {{3, {}, TDataSetState::dsBrowse}, {4, {Pergunta}, TDataSetState::dsEdit}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Casas);
    Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = " + std::to_string(C.Casas),
                    "delete from MOVTONUMEROSERIEPRODUTO", "delete from ITENSPEDIDOMANUTENCAO where PK = 202"});
    RecarregaConfiguracaoLoja();
    Abre(70);
    EXPECT_EQ(Campo("DescricaoSituacao"), "Em Manutenção");
    Clica("BtnAltera");
    Aba("TabItensEmpregados");
    ASSERT_TRUE(Tela->Itens().Locate("PK", {TValor::Inteiro32(201)}, 0));
    Clica("BtnAlteraItens");
    const size_t Antes = Roteiro.Textos().size();
    Roteiro.Responde("Não");
    Clica("BtnGravaItens");
    EXPECT_EQ(Desde(Antes), C.Mensagens);
    EXPECT_EQ(Tela->Itens().State(), C.Estado);
    if (C.Estado == TDataSetState::dsEdit) Clica("BtnCancelaItens");
    const size_t AntesGrava = Roteiro.Textos().size();
    Clica("BtnGrava");
    if (C.Estado == TDataSetState::dsEdit) {
      EXPECT_EQ(Desde(AntesGrava), (std::vector<std::string>{"Quantidade dos Lotes diferente da Quantidade do Item."}));
      EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsEdit);
      Roteiro.Responde("Sim");
      Clica("BtnCancela");
    } else {
      EXPECT_EQ(Desde(AntesGrava), std::vector<std::string>{});
      EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
    }
    Tela.reset();
  }
}

// One serial row for two units asks the serial question; Não keeps the item in edit.
TEST_F(PedidoManutencao, SeriesMenosQueAQuantidade) {
  Sessao.Executa(PedidoEmManutencao);
  Abre(70);
  Clica("BtnAltera");
  Aba("TabItensEmpregados");
  ASSERT_TRUE(Tela->Itens().Locate("PK", {TValor::Inteiro32(202)}, 0));
  Clica("BtnAlteraItens");
  const size_t Antes = Roteiro.Textos().size();
  Roteiro.Responde("Não");
  Clica("BtnGravaItens");
  EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"Quantidade dos Números de Série diferente da Quantidade do "
                                                    "Item. Deseja acertar a definição dos Lotes ?"}));
  EXPECT_EQ(Tela->Itens().State(), TDataSetState::dsEdit);
}

// An order in "Em Aberto" saves lot items without lots: nothing is demanded.
TEST_F(PedidoManutencao, EmAbertoNaoExigeLotes) {
  Abre();
  Novo();
  const size_t Antes = Roteiro.Textos().size();
  Item("L01", "3", "10");
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSPEDIDOMANUTENCAO"), "1");
}

// Under maintenance: the lot item of 3 typed with lot A through the picker
// opened by the quantity, the serial item's second serial added after Sim to
// the serial question, a service;
// saved in one transaction, read back as typed.
TEST_F(PedidoManutencao, PedidoItensLotesESeriesGravadosJuntos) {
  Sessao.Executa(PedidoEmManutencao);
  // A second line of L01 accepted.
  Sessao.Executa({"update CONFIGURACAOLOJA set LANCARPRODUTOREPETIDONOTAPEDIDO = 'S'"});
  RecarregaConfiguracaoLoja();
  Abre(70);
  Clica("BtnAltera");
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& F = dynamic_cast<TManLoteProduto&>(Form);
    DriverManutencao::Procura<TControl>(F, "BtnInclue")->Click();
    DriverManutencao::Clica(*F.DBLCLoteProduto->Edit());
    DriverManutencao::Digita("A");
    DriverManutencao::Clica(*F.DBEQuantidade);
    DriverManutencao::Procura<TControl>(F, "BtnGravaItem")->Click();
    F.BtnConfirma->Click();
  });
  Item("L01", "3", "10");
  Aba("TabItensEmpregados");
  ASSERT_TRUE(Tela->Itens().Locate("PK", {TValor::Inteiro32(202)}, 0));
  Clica("BtnAlteraItens");
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    DriverManutencao::Procura<TControl>(Form, "BtnInclue")->Click();
    auto* Numeros = DriverManutencao::Procura<TKvDbLookupComboBox>(Form, "DBLCNumeroSerie");
    DriverManutencao::Clica(*Numeros->Edit());
    DriverManutencao::Digita("N2");
    DriverManutencao::Pressiona(Teclas::VK_TAB);
    DriverManutencao::Procura<TControl>(Form, "BtnGravaItem")->Click();
    DriverManutencao::Procura<TControl>(Form, "BtnConfirma")->Click();
  });
  Roteiro.Responde("Sim");
  Clica("BtnGravaItens");
  Item("MO", "1", "80");
  Clica("BtnGrava");
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Sessao.Valor("select list(G.CODIGOPRODUTO || ':' || I.CODIGOITEM || ':' || I.QUANTIDADE || ':' ||"
                         " I.VALORTOTAL, ' ') from (select * from ITENSPEDIDOMANUTENCAO order by CODIGOITEM) I"
                         " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO where I.FK_PEDIDOMANUTENCAO = 70"),
            "L01:1:2.000400:10.00 S01:2:2.000000:14.00 L01:3:3.000000:30.00 MO:4:1.000000:80.00");
  EXPECT_EQ(Sessao.Valor("select list(L.NUMERO || ':' || M.QUANTIDADE || ':' || M.ENTRADASAIDA || ':' ||"
                         " M.FK_ESTOQUE, ' ') from (select * from MOVTOLOTEPRODUTO order by QUANTIDADE) M"
                         " join LOTEPRODUTO L on L.PK = M.FK_LOTEPRODUTO"
                         " join ITENSPEDIDOMANUTENCAO I on I.PK = M.FK_ITENSPEDIDOMANUTENCAO"
                         " where I.FK_PEDIDOMANUTENCAO = 70"),
            "A:2.000100:S:901 A:3.000000:S:901");
  EXPECT_EQ(Sessao.Linhas("select N.NUMEROSERIE, M.FK_EMPRESAS from MOVTONUMEROSERIEPRODUTO M"
                          " join NUMEROSERIEPRODUTO N on N.PK = M.FK_NUMEROSERIEPRODUTO"
                          " where M.FK_ITENSPEDIDOMANUTENCAO = 202 order by N.NUMEROSERIE"),
            (TLinhas{{"N1", "1"}, {"N2", "1"}}));
  EXPECT_EQ(Sessao.Valor("select VALORTOTAL from PEDIDOMANUTENCAO where PK = 70"), "134.00");
  EXPECT_EQ(Sessao.Valor("select count(*) from HISTORICOPEDIDOMANUTENCAO where FK_PEDIDOMANUTENCAO = 70"), "2");
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSATUALPEDIDOMANUT(70)"), "2");
}

// Where the store does not let the quantity be typed, F11 in the item's
// product types it for this item: the focus goes to the quantity, and
// leaving it totals the item, locks the quantity and goes back to the product.
TEST_F(PedidoManutencao, F11DigitaAQuantidadeDoItem) {
  Sessao.Executa({"update CONFIGURACAOLOJA set EDITAQUANTIDADEITEM = 'N' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  Abre();
  Novo();
  Aba("TabItensEmpregados");
  Clica("BtnInclueItens");
  auto& Quantidade = dynamic_cast<TKvDbEditNum&>(Controle("DbENQuantidade"));
  auto& Produto = dynamic_cast<TKvDbLookupComboBox&>(Controle("DBLCBProduto"));
  EXPECT_TRUE(Quantidade.LeReadOnly());
  Digita("DbENValorUnitario", "4", "DBLCBProduto");
  Produto.SelecionaTexto();
  DriverManutencao::Digita("L01");
  DriverManutencao::Pressiona(Teclas::VK_F1 + 10);
  EXPECT_EQ(Tela->ActiveControl(), &Quantidade);
  EXPECT_FALSE(Quantidade.LeReadOnly());
  Quantidade.SelectAll();
  DriverManutencao::Digita("3");
  Tela->FocusControl(&Controle("DbENValorUnitario"));
  EXPECT_EQ(Tela->ActiveControl(), &Produto);
  EXPECT_TRUE(Quantidade.LeReadOnly());
  EXPECT_EQ(Tela->Itens().FieldByName("Quantidade").AsBCD(), TDecimal(3, 0));
  EXPECT_EQ(Tela->Itens().FieldByName("ValorTotal").AsBCD(), TDecimal(1200, 2));
}

// The serial number of the product under maintenance is typed while the
// order is edited; for a product controlling serial numbers and stock that
// came in by an entry invoice it stays as the invoice brought it.
TEST_F(PedidoManutencao, NumeroDeSerieDoProdutoEmManutencao) {
  Sessao.Executa(PedidoEmManutencao);
  Sessao.Executa({"update PRODUTOSEMMANUTENCAO set NUMERODESERIE = 'FX-1' where PK = 80"});
  struct TCaso {
    const char* Nome;
    std::vector<std::string> Comandos;
    bool Digitavel;
  };
  const std::vector<TCaso> Casos{
      {"sem controle de série", {}, true},
      {"com série, sem nota", {"update PRODUTOS set CONTROLANUMEROSERIE = 'S' where PK = 24"}, true},
      {"com série e nota de entrada",
       {"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO)"
        " values (30, 1, 8, 301, '2026-03-01')",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, QUANTIDADEITEM)"
        " values (3001, 30, 36, 1, 1)",
        "update PRODUTOSEMMANUTENCAO set FK_ITENSNOTAENTRADA = 3001 where PK = 80"},
       false}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Sessao.Executa(C.Comandos);
    Tela.reset();
    Abre(70);
    auto& Serie = dynamic_cast<TKvDbEditChar&>(Controle("DbEDNumeroDeSerie"));
    Clica("BtnAltera");
    EXPECT_EQ(Serie.LeReadOnly(), !C.Digitavel);
    EXPECT_EQ(Tela->Produto().FieldByName("NumeroDeSerie").AsString(), "FX-1");
    Clica("BtnCancela");
  }
}

}  // namespace
