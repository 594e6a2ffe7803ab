// The maintenance quotation over a real database, driven through its
// controls: a new quotation's dates and its single status row "Em Aberto",
// the item totals, discount and amount to pay worked by hand, a repeated
// product merged, the stock balance over every stock, and each refusal of
// the customer, the number, the validity and a product without price.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/CadOrcamentoManutencao.h"
#include "forms/servicos/GeraOrcamentoManutencao.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverOrcManut = TDriverSemJanela;

// Customer 8 (active, not blocked), 9 (blocked: "INADIMPLENTE" with a
// remark) and 10 (inactive); the labour "MO" (a service), the part "L01"
// priced 12.50 in the store's table 3, the part "P02" without price, the
// drill "FUR" in for repair; quantities at 3 decimals, values at 4.
const std::vector<std::string> CadastroOrcManut{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA,"
    " CASASDECIMAISVALORES, LANCARPRODUTOREPETIDONOTAPEDIDO, AGRUPAPRODUTOREPETIDONOTAPEDIDO, EDITAQUANTIDADEITEM,"
    " EDITAUNIDADEITEM, EDITAVALORUNITARIOITEM, QTDEDIASVALIDADEORCAMENTO, QTDEDIASPRAZOENTREGAORCAMENTO,"
    " SABADOUTILENTREGA, DOMINGOUTILENTREGA) values (1, 1, 3, 3, 4, 'S', 'S', 'S', 'S', 'S', 0, 7,"
    " 'N', 'N') matching (FK_EMPRESAS)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "update or insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inativo')",
    "update or insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'INADIMPLENTE')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_SITUACAO, FK_TIPOBLOQUEIO)"
    " values (8, 1, 8, 'OFICINA CLIENTE', 'S', 1, 1)",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_SITUACAO, FK_TIPOBLOQUEIO,"
    " OBSERVACAOBLOQUEIO) values (9, 1, 9, 'DEVEDOR', 'S', 1, 2, 'TRES PARCELAS VENCIDAS')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_SITUACAO, FK_TIPOBLOQUEIO)"
    " values (10, 1, 10, 'PARADO', 'S', 2, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (21, 1, 'MO', 'MAO DE OBRA', 'S', 'N', 10, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'MO', 'MAO DE OBRA', 'MAO DE OBRA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (22, 1, 'L01', 'ESCOVA', 'S', 'S', 1, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (34, 22, 'L01', 'ESCOVA', 'ESCOVA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (23, 1, 'P02', 'ROLAMENTO', 'S', 'S', 1, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (35, 23, 'P02', 'ROLAMENTO', 'ROLAMENTO', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (24, 1, 'FUR', 'FURADEIRA', 'S', 'S', 1, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (36, 24, 'FUR', 'FURADEIRA 650W', 'FURADEIRA 650W', 'S')",
    "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (3, 1, 3, 'BALCAO')",
    "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 3)"
    " matching (FK_EMPRESAS)",
    "insert into PRECOVENDA (PK, FK_TABELAPRECOVENDA, FK_PRODUTOS, VALOR) values (1, 3, 22, 12.5)",
    "alter sequence G_ORCAMENTOMANUTENCAO restart with 500"};

class OrcamentoManutencao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroOrcManut);
    RecarregaConfiguracaoLoja();
  }
  void Abre(int Chave = 0) {
    Tela = std::make_unique<TCadOrcamentoManutencao>(nullptr);
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Show();
  }
  TWinControl& Controle(const std::string& Nome) { return ControleDoForm(*Tela, Nome); }
  void Clica(const std::string& Botao) { DriverOrcManut::Clica(Controle(Botao)); }
  void Aba(const char* Nome) {
    auto* Pagina = dynamic_cast<TTabSheet*>(Tela->FindComponent(Nome));
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  void Digita(const char* Nome, const std::string& Texto, const char* Destino) {
    DigitaNoForm(*Tela, Nome, Texto, Destino);
  }
  // A new quotation of the customer for the drill.
  void Novo(const char* Cliente = "8") {
    Clica("BtnInclue");
    Digita("DbLCBCliente", Cliente, "DbLCBVendedor");
    Digita("DBLCBProdutoManutencao", "FUR", "DbEDDescricaoProduto");
  }
  // An item of the product and quantity, its unit value typed unless empty, saved.
  void Item(const char* Produto, const char* Quantidade, const char* Valor) {
    Aba("TabItensEmpregados");
    Clica("BtnInclueItens");
    Digita("DBLCBProduto", Produto, "DbENQuantidade");
    Digita("DbENQuantidade", Quantidade, "DbENValorUnitario");
    if (*Valor) Digita("DbENValorUnitario", Valor, "DbLCBUnidadeMedida");
    Clica("BtnGravaItens");
    if (Tela->Itens().State() == TDataSetState::dsInsert) Clica("BtnCancelaItens");
  }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  std::string Campo(const char* Nome) { return Tela->DataSet().FieldByName(Nome).AsString(); }
  // The text typed and Tab pressed, as a user leaves the field: true when the focus left it.
  bool DigitaESai(const char* Nome, const std::string& Texto) {
    TWinControl& C = Controle(Nome);
    Tela->FocusControl(&C);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(&C))
      Edit->SelectAll();
    DriverOrcManut::Digita(Texto);
    DriverOrcManut::Pressiona(Teclas::VK_TAB);
    TWinControl* Ativo = Tela->ActiveControl();
    return Ativo != &C && (!Ativo || Ativo->Parent() != &C);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadOrcamentoManutencao> Tela;
};

// A new quotation enters today and shows "Em Aberto", its validity the
// store's days ahead moved off a weekend (Saturday and Sunday not worked:
// the Monday after), its delivery the store's 7 days. Saved, it has one
// status row 1 dated with it; saved again, still one; its row deleted, the
// next save writes it again with the quotation's emission date.
TEST_F(OrcamentoManutencao, NovoOrcamentoDatasEUmaLinhaEmAberto) {
  const TDateTime Hoje = Date();
  int AteSabado = 0;
  while (DayOfWeek(Hoje + AteSabado) != 7) ++AteSabado;
  Sessao.Executa({"update CONFIGURACAOLOJA set QTDEDIASVALIDADEORCAMENTO = " + std::to_string(AteSabado)});
  RecarregaConfiguracaoLoja();
  Abre();
  Novo();
  EXPECT_EQ(Campo("DescricaoSituacao"), "Em Aberto");
  EXPECT_EQ(Tela->DataSet().FieldByName("DataEntrada").AsDateTime(), Hoje);
  EXPECT_EQ(Tela->DataSet().FieldByName("DataValidade").AsDateTime(), Hoje + AteSabado + 2);
  EXPECT_EQ(Campo("QuantidadeDiasEntrega"), "7");
  EXPECT_EQ(Tela->Produto().FieldByName("DescricaoProduto").AsString(), "FURADEIRA 650W");
  Item("MO", "1", "150");
  Clica("BtnGrava");
  ASSERT_EQ(Sessao.Valor("select count(*) from ORCAMENTOMANUTENCAO"), "1");
  const std::string Orcamento = Sessao.Valor("select PK from ORCAMENTOMANUTENCAO");
  const std::string Historico =
      "select list(FK_SITUACAOORCAMENTOMANUTENCAO || ' ' || (DATA - current_date) || ' ' || FK_USUARIOS, ';')"
      " from HISTORICOORCAMENTOMANUTENCAO where FK_ORCAMENTOMANUTENCAO = " +
      Orcamento;
  const std::string Usuario = Sessao.Valor("select first 1 FK_USUARIOS from HISTORICOORCAMENTOMANUTENCAO");
  EXPECT_EQ(Sessao.Valor(Historico), "1 0 " + Usuario);
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSATUALORCAMENTOMANUT(" + Orcamento + ")"), "1");
  EXPECT_EQ(Sessao.Valor("select count(*) from HISTORICOORCAMENTOMANUTENCAO where HORA is null"), "0");
  Clica("BtnAltera");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor(Historico), "1 0 " + Usuario);
  Sessao.Executa({"delete from HISTORICOORCAMENTOMANUTENCAO",
                  "update ORCAMENTOMANUTENCAO set DATA = current_date - 3 where PK = " + Orcamento});
  Tela.reset();
  Abre(std::stoi(Orcamento));
  Clica("BtnAltera");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor(Historico), "1 -3 " + Usuario);
}

// Worked by hand: 3 x 33.33 = 99.99 and 3 x 3.333 = 9.999, rounded to
// 10.00, so the total is 109.99; 10 % of it is 10.999, a discount of 11.00,
// leaving 98.99 to pay.
TEST_F(OrcamentoManutencao, TotaisDescontoEValorAPagar) {
  Abre();
  Novo();
  Item("MO", "3", "33,33");
  EXPECT_EQ(Tela->Itens().FieldByName("ValorTotal").AsBCD(), TDecimal(9999, 2));
  Item("L01", "3", "3,333");
  EXPECT_EQ(Tela->Itens().FieldByName("ValorTotal").AsBCD(), TDecimal(1000, 2));
  EXPECT_EQ(Tela->DataSet().FieldByName("ValorTotal").AsBCD(), TDecimal(10999, 2));
  Digita("DbENPercentualDesconto", "10", "DbENValorDesconto");
  EXPECT_EQ(Tela->DataSet().FieldByName("ValorDesconto").AsBCD(), TDecimal(1100, 2));
  EXPECT_EQ(Tela->DataSet().FieldByName("ValorLiquido").AsBCD(), TDecimal(9899, 2));
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select VALORTOTAL || ' ' || VALORDESCONTO || ' ' || VALORLIQUIDO from ORCAMENTOMANUTENCAO"),
            "109.99 11.00 98.99");
  EXPECT_EQ(
      Sessao.Valor(
          "select list(CODIGOITEM || ':' || QUANTIDADE || ':' || VALORTOTAL || ':' || coalesce(APROVADO, '-'), ' ')"
          " from (select * from ITENSORCAMENTOMANUTENCAO order by CODIGOITEM)"),
      "1:3.000000:99.99:- 2:3.000000:10.00:-");
}

// The same product entered again merges into its item: 2, then 3 more, then
// 0.5 counted as 1; the price comes from the store's table.
TEST_F(OrcamentoManutencao, ProdutoRepetidoSomaNaQuantidade) {
  Abre();
  Novo();
  Item("L01", "2", "");
  EXPECT_EQ(Tela->Itens().FieldByName("ValorUnitario").AsBCD(), TDecimal(125, 1));
  // Each entry merged leaves its item in edit with the summed quantity, saved next.
  for (const auto& [Entrada, Soma] : {std::pair{"3", TDecimal(5, 0)}, std::pair{"0,5", TDecimal(6, 0)}}) {
    SCOPED_TRACE(Entrada);
    Item("L01", Entrada, "");
    EXPECT_EQ(Tela->Itens().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Tela->Itens().FieldByName("Quantidade").AsBCD(), Soma);
    Clica("BtnGravaItens");
    EXPECT_EQ(Tela->Itens().RecordCount(), 1);
  }
  EXPECT_EQ(Tela->Itens().FieldByName("ValorTotal").AsBCD(), TDecimal(7500, 2));
  EXPECT_EQ(Tela->DataSet().FieldByName("ValorTotal").AsBCD(), TDecimal(7500, 2));
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) || ' ' || sum(QUANTIDADE) from ITENSORCAMENTOMANUTENCAO"), "1 6.000000");
}

// The stock balance of the item's product, with the store showing it, sums
// every stock of the company.
TEST_F(OrcamentoManutencao, SaldoDeTodosOsEstoques) {
  Sessao.Executa(
      {"update CONFIGURACAOLOJA set EXIBESALDOESTOQUEVENDA = 'S'",
       "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
       " values (901, 1, 1, 91, 'OFICINA', 1)",
       "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
       " values (902, 1, 1, 92, 'LOJA', 1)",
       "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, QUANTIDADE,"
       " TIPOENTRADASAIDA) values (1, 1, 901, 34, current_date - 1, 4, 'E')",
       "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, QUANTIDADE,"
       " TIPOENTRADASAIDA) values (2, 1, 902, 34, current_date - 1, 2.5, 'E')"});
  RecarregaConfiguracaoLoja();
  Abre();
  Novo();
  Aba("TabItensEmpregados");
  Clica("BtnInclueItens");
  Digita("DBLCBProduto", "L01", "DbENQuantidade");
  EXPECT_EQ(Tela->EdSaldoEstoque->LeAsBCD(), TDecimal(65, 1));
}

// Each refusal with its text, the value refused: a blocked customer (and
// one accepted with a warning when the store takes them), an inactive one,
// a validity before the emission, and a product without price when the
// unit value is not typed.
TEST_F(OrcamentoManutencao, RecusasComSeusTextos) {
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                  "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (40, 1, 77, current_date)",
                  "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (41, 2, 78, current_date)"});
  const std::string Bloqueado = "Cliente Bloqueado.\rMotivo: INADIMPLENTE\rTRES PARCELAS VENCIDAS";
  struct TCaso {
    const char* Nome;
    std::vector<std::string> Comandos;
    const char* Controle;
    const char* Texto;
    std::vector<std::string> Mensagens;
    bool Aceito;
  };
  const std::vector<TCaso> Casos{
      {"cliente bloqueado", {}, "DbLCBCliente", "9", {Bloqueado}, false},
      {"cliente bloqueado aceito",
       {"update CONFIGURACAOLOJA set ACEITACLIENTEBLOQUEADOORCAMENTO = 'S'"},
       "DbLCBCliente",
       "9",
       {Bloqueado},
       true},
      {"cliente inativo", {}, "DbLCBCliente", "10", {"Cliente Inativo."}, false},
      {"cliente sem bloqueio", {}, "DbLCBCliente", "8", {}, true},
      {"validade antes da emissão",
       {},
       "DbEDDataValidade",
       "01/01/20",
       {"Data de Validade não pode ser inferior a Data de Emissão."},
       false},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Sessao.Executa({"update CONFIGURACAOLOJA set ACEITACLIENTEBLOQUEADOORCAMENTO = 'N'"});
    Sessao.Executa(C.Comandos);
    RecarregaConfiguracaoLoja();
    Abre();
    Clica("BtnInclue");
    const size_t Antes = Roteiro.Textos().size();
    EXPECT_EQ(DigitaESai(C.Controle, C.Texto), C.Aceito);
    EXPECT_EQ(Desde(Antes), C.Mensagens);
    Tela.reset();
  }
  Sessao.Executa({"update CONFIGURACAOLOJA set EDITAVALORUNITARIOITEM = 'N'"});
  RecarregaConfiguracaoLoja();
  Abre();
  Novo();
  Aba("TabItensEmpregados");
  Clica("BtnInclueItens");
  const size_t Antes = Roteiro.Textos().size();
  EXPECT_FALSE(DigitaESai("DBLCBProduto", "P02"));
  EXPECT_EQ(Desde(Antes), (std::vector<std::string>{"Produto P02 sem preço definido para essa Tabela de Preço."}));
}

// The save refuses a number another quotation of the company has, the
// quotation kept in edit; another company's number is taken.
TEST_F(OrcamentoManutencao, NumeroDeOutroOrcamentoDaEmpresa) {
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                  "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (40, 1, 77, current_date)",
                  "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (41, 2, 78, current_date)"});
  Abre();
  Novo();
  Item("MO", "1", "10");
  for (const auto& [Numero, Mensagens] :
       {std::pair{"77", std::vector<std::string>{"Código já existe"}}, std::pair{"78", std::vector<std::string>{}}}) {
    SCOPED_TRACE(Numero);
    EXPECT_TRUE(DigitaESai("DbENCodigoOrcamento", Numero));
    const size_t Antes = Roteiro.Textos().size();
    Clica("BtnGrava");
    EXPECT_EQ(Desde(Antes), Mensagens);
  }
  // Saved, the next quotation starts.
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
  EXPECT_EQ(Sessao.Valor("select count(*) from ORCAMENTOMANUTENCAO where FK_EMPRESAS = 1 and CODIGO = 78"), "1");
}

// "Por NF Entrada": the technical-assistance invoice's items listed with a
// row per serial number; marking a second row asks and Não keeps the first;
// confirmed, a new quotation of that entity entered on the invoice's date
// with the product, description and serial, the serial locked as the
// product controls serial numbers. Saved, that serial is no longer offered.
TEST_F(OrcamentoManutencao, PorNotaDeEntrada) {
  Sessao.Executa(
      {"update PRODUTOS set CONTROLANUMEROSERIE = 'S' where PK = 24",
       "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, ENTRADAASSISTTECNICA) values (40, 1, 40, 'S')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, DATAEMISSAO)"
       " values (3, 1, 8, 40, 303, '2026-02-01')",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODIGOPRODUTO, DESCRICAOPRODUTO,"
       " QUANTIDADEITEM) values (31, 3, 36, 'FUR', 'FURADEIRA 650W', 2)",
       "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, FK_ITENSNOTAFISCALSAIDA, NUMEROSERIE) values (1, 36, 31, 'FX-1')",
       "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, FK_ITENSNOTAFISCALSAIDA, NUMEROSERIE) values (2, 36, 31, 'FX-2')"});
  std::vector<std::string> Series;
  const auto Escolhe = [this, &Series](bool Confirma) {
    Janelas.QuandoAbrir([this, &Series, Confirma](TCustomForm& F) {
      auto* Gera = dynamic_cast<TGeraOrcamentoManutencao*>(&F);
      ASSERT_NE(Gera, nullptr) << F.Name() << " " << F.Caption();
      auto& G = *Gera;
      DriverOrcManut::Procura<TControl>(G, "BtnPesquisa")->Click();
      Series.clear();
      for (G.cdsItensParaManutencao.First(); !G.cdsItensParaManutencao.Eof(); G.cdsItensParaManutencao.Next())
        Series.push_back(G.cdsItensParaManutencao.FieldByName("NUMEROSERIE").AsString());
      G.cdsItensParaManutencao.First();
      if (!Confirma) {
        DriverOrcManut::Pressiona(Teclas::VK_ESCAPE);
        DriverOrcManut::Pressiona(Teclas::VK_ESCAPE);
        return;
      }
      DriverOrcManut::Pressiona(' ');
      DriverOrcManut::Pressiona(Teclas::VK_DOWN);
      Roteiro.Responde("Não");
      DriverOrcManut::Pressiona(' ');
      DriverOrcManut::Procura<TControl>(G, "BtnConfirma")->Click();
    });
    Clica("BtnPorNFEntrada");
  };
  Abre();
  const size_t Antes = Roteiro.Textos().size();
  Escolhe(true);
  EXPECT_EQ(Series, (std::vector<std::string>{"FX-1", "FX-2"}));
  EXPECT_EQ(
      Desde(Antes),
      (std::vector<std::string>{"Já existe um item selecionado. Deseja selecionar novo Item e cancelar o anterior ?"}));
  ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
  EXPECT_EQ(Campo("DataEntrada"), "01/02/2026");
  TKvClientDataSet& R = Tela->Produto();
  EXPECT_EQ(R.FieldByName("FK_Entidades").AsString() + " " + R.FieldByName("FK_GradeProduto").AsString() + " " +
                R.FieldByName("NumeroDeSerie").AsString() + " " + R.FieldByName("FK_ItensNotaFiscalSaida").AsString(),
            "8 36 FX-1 31");
  EXPECT_TRUE(dynamic_cast<TKvDbEditChar&>(Controle("DbEDNumeroDeSerie")).LeReadOnly());
  Item("MO", "1", "50");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select FK_ITENSNOTAFISCALSAIDA || ' ' || NUMERODESERIE from PRODUTOSEMMANUTENCAO"),
            "31 FX-1");
  // The next quotation the save started, dropped.
  Roteiro.Responde("Sim");
  Clica("BtnCancela");
  ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  Escolhe(false);
  EXPECT_EQ(Series, (std::vector<std::string>{"FX-2"}));
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
}

}  // namespace
