// Named lookups whose parameters are fields of the row or of its master, on
// screens over small modules of orders and of MDF-e loads served with the
// server's own: the order item's products by the order type and brand, with
// five columns; the customer's contact checked again when the customer
// changes; the load's municipalities of the postal-code base by a state,
// read through that base's named lookups' provider from three typed letters,
// the values only ever travelling as parameters; and the configuration form's
// accountant municipality chosen from that base.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/cadastros/CadConfigKovraLoja.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/PedidoLookup.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// In place of the modules still to come: an order's type and brand with its
// items, an MDF-e's loading state with its municipalities.
extern const DefinicaoModulo DMCadPedidoVendaTeste{
    .Classe = "TRDMCadPedidoVenda",
    .Transacoes = {{"TrPedido"}},
    .Atualizacoes = {{.Nome = "updPedido", .Tabela = "PEDIDOVENDA"}, {.Nome = "updItens", .Tabela = "ITENSPEDIDOVENDA"}},
    .Queries = {{.Nome = "QPedido",
                 .Sql = "select P.Pk, P.FK_OpNotaFiscal, P.FK_Marcas, P.FK_Entidades, P.FK_EntidadesContato\n"
                        "from PedidoVenda P where " + ChaveOuTodas("P"),
                 .Transacao = "TrPedido",
                 .Atualizacao = "updPedido"},
                {.Nome = "QItens",
                 .Sql = "select I.Pk, I.FK_PedidoVenda, I.FK_GradeProdutos from ItensPedidoVenda I"
                        " where I.FK_PedidoVenda = :Pk",
                 .Transacao = "TrPedido",
                 .Atualizacao = "updItens",
                 .Mestre = "QPedido",
                 .FieldLink = "FK_PEDIDOVENDA"}},
    .Provedores = {{.Nome = "dspPedido", .DataSet = "QPedido"}},
};

extern const DefinicaoModulo DMCadMDFTeste{
    .Classe = "TRDMCadMDF",
    .Transacoes = {{"TrMDF"}},
    .Atualizacoes = {{.Nome = "updMDF", .Tabela = "MDF"}, {.Nome = "updCarregamento", .Tabela = "CARREGAMENTOMDF"}},
    .Queries = {{.Nome = "QMDF",
                 .Sql = "select M.Pk, M.UFCarregamento from MDF M where " + ChaveOuTodas("M"),
                 .Transacao = "TrMDF",
                 .Atualizacao = "updMDF"},
                {.Nome = "QCarregamento",
                 .Sql = "select C.Pk, C.FK_MDF, C.CodigoMunicipio, C.NomeMunicipio from CarregamentoMDF C\n"
                        "where C.FK_MDF = :Pk",
                 .Transacao = "TrMDF",
                 .Atualizacao = "updCarregamento",
                 .Mestre = "QMDF",
                 .FieldLink = "FK_MDF"}},
    .Provedores = {{.Nome = "dspMDF", .DataSet = "QMDF"}},
};

const TCatalogoModulos& CatalogoComTeste() {
  static const TCatalogoModulos Catalogo = [] {
    std::vector<const DefinicaoModulo*> Definicoes{&DMCadPedidoVendaTeste, &DMCadMDFTeste};
    for (const DefinicaoModulo* M : CatalogoModulos().Definicoes()) Definicoes.push_back(M);
    return TCatalogoModulos(Definicoes);
  }();
  return Catalogo;
}

const DefinicaoTela PedidoTeste{
    .Classe = "TPedidoLookupsTeste",
    .Caption = "Pedido",
    .Modulo = "DMCadPedidoVenda",
    .Provedor = "dspPedido",
    .DataSet = "cdsPedido",
    .Campos = {{.Campo = "FK_OpNotaFiscal", .Caption = "Tipo de Pedido", .Tipo = TTipoCampo::Numero, .Digitos = 4},
               {.Campo = "FK_Marcas", .Caption = "Marca", .Tipo = TTipoCampo::Numero, .Digitos = 4}},
    .Detalhes = {{.Nome = "Itens",
                  .Caption = "Itens",
                  .DataSet = "cdsItens",
                  .CampoAninhado = "QItens",
                  .Campos = {{.Campo = "FK_GradeProdutos",
                              .Caption = "Produto",
                              .Tipo = TTipoCampo::Lookup,
                              .Lookup = "GradeProdutosPedido",
                              .ParametrosLookup = {{.Parametro = "FK_OPNOTAFISCAL", .DoMestre = true},
                                                   {.Parametro = "iFK_Marcas", .Campo = "FK_Marcas",
                                                    .DoMestre = true}}}}}},
};

const DefinicaoTela MDFTeste{
    .Classe = "TMDFLookupsTeste",
    .Caption = "MDF-e",
    .Modulo = "DMCadMDF",
    .Provedor = "dspMDF",
    .DataSet = "cdsMDF",
    .Campos = {{.Campo = "UFCarregamento", .Caption = "UF de Carregamento"}},
    .Detalhes = {{.Nome = "Carregamento",
                  .Caption = "Municípios de Carregamento",
                  .DataSet = "cdsCarregamento",
                  .CampoAninhado = "QCarregamento",
                  .Campos = {{.Campo = "CodigoMunicipio",
                              .Caption = "Município",
                              .Tipo = TTipoCampo::Lookup,
                              .Lookup = "MunicipiosDaUF",
                              .ParametrosLookup = {{.Parametro = "sUF", .Campo = "UFCarregamento",
                                                    .DoMestre = true}}}}}},
};

class LookupsDependentes : public ::testing::Test {
protected:
  LookupsDependentes() {
    Sessao.Executa({"insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (9396, 2, 'PedidoLookupsTeste')",
                    "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (9397, 2, 'MDFLookupsTeste')"});
  }

  // The screen of the row Pk, shown and in change.
  static std::unique_ptr<TTelaGenerica> Altera(const DefinicaoTela& Definicao, int Pk) {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, Definicao);
    EXPECT_TRUE(Tela->Abre(Pk));
    Tela->Show();
    Driver::Clica(*Tela->Barra().BotaoAltera());
    return Tela;
  }
  static void Digita(TWinControl& Controle, const std::string& Texto) {
    Driver::Clica(Controle);
    dynamic_cast<TCustomEdit&>(Controle).SelectAll();
    Driver::Pressiona(Teclas::VK_BACK);
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // What the list of a new item's lookup showed, filtered by a text: the
  // rows' values of the columns ("/" between them), and the query sent with
  // its parameters. Before the list, the item's field Antes (when given)
  // takes the text Digitado; the list is closed and the item cancelled after.
  struct TLista {
    std::vector<std::string> Linhas;
    std::string Sql;
    TParams Params;
  };
  static TLista Lista(TTelaGenerica& Tela, const std::string& Detalhe, const std::string& Campo,
                      const std::string& Filtro, const std::vector<std::string>& Colunas,
                      const std::string& Antes = "", const std::string& Digitado = "") {
    TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Detalhe);
    Driver::Clica(*D.Barra->BotaoInclue());
    if (!Antes.empty()) Digita(*D.Controles.at(Antes), Digitado);
    auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*D.Controles.at(Campo));
    Driver::Clica(*Combo.Edit());
    Driver::Pressiona(Teclas::VK_DOWN, ssCtrl);
    EXPECT_EQ(Screen().ActiveForm(), Combo.Lista());
    Driver::Digita(Filtro);
    Driver::Pressiona(Teclas::VK_RETURN);
    TLista Lista{.Sql = Combo.Dados().CommandText, .Params = Combo.Dados().Params};
    for (Combo.Dados().First(); !Combo.Dados().Eof(); Combo.Dados().Next()) {
      std::string Linha;
      for (const std::string& Coluna : Colunas)
        Linha += (Linha.empty() ? "" : "/") + Combo.Dados().FieldByName(Coluna).AsString();
      Lista.Linhas.push_back(Linha);
    }
    Driver::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_EQ(Screen().ActiveForm(), &Tela);
    Driver::Clica(*D.Barra->BotaoCancela());
    return Lista;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Padrao, &CatalogoComTeste()};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The group's products 10 and 20, of brand 1, are sold by order types 1 and
// 2 (their product registration's operations); products 30 and 40, of brand
// 2, by no type in particular; product 50 is not active.
TEST_F(LookupsDependentes, ProdutosPeloTipoDePedidoEPelaMarca) {
  std::vector<std::string> Dados{
      "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'UM')",
      "insert into MARCAS (PK, CODIGO, DESCRICAO) values (2, 2, 'DOIS')",
      "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Outra')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, FK_EMPRESAS) values (1, 1, 'Venda', 1)",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, FK_EMPRESAS) values (2, 2, 'Bonificação', 1)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS) values (1, 1)",
  };
  for (const auto& [Pk, Marca, Ativo] : {std::tuple{10, 1, "S"}, std::tuple{20, 1, "S"}, std::tuple{30, 2, "S"},
                                         std::tuple{40, 2, "S"}, std::tuple{50, 2, "N"}}) {
    const std::string P = std::to_string(Pk);
    Dados.push_back("insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS, FK_MARCAS, QTDEEMBALAGEM)"
                    " values (" + P + ", 'P" + P + "', 'PRODUTO " + P + "', 1, " + std::to_string(Marca) + ", " +
                    P + ")");
    Dados.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, ATIVO, CODIGOPRODUTO, CODIGOBARRA, REFERENCIA,"
                    " DESCRICAOALTERNATIVA) values (" + P + "1, " + P + ", '" + Ativo + "', 'P" + P + "', 789" + P +
                    ", 'R" + P + "', 'PRODUTO " + P + "')");
  }
  Dados.insert(Dados.end(), {
      "insert into OPNOTAPRODUTO (PK, FK_OPNOTAFISCAL, FK_PRODUTOS) values (1, 1, 10)",
      "insert into OPNOTAPRODUTO (PK, FK_OPNOTAFISCAL, FK_PRODUTOS) values (2, 2, 20)",
  });
  Sessao.Executa(Dados);

  const struct {
    const char* Tipo;
    const char* Marca;  // empty: any
    std::vector<std::string> Produtos;
  } Casos[] = {
      {"1", "", {"P10/10", "P30/30", "P40/40"}},
      {"2", "", {"P20/20", "P30/30", "P40/40"}},
      {"1", "1", {"P10/10"}},
      {"2", "1", {"P20/20"}},
      {"2", "2", {"P30/30", "P40/40"}},
      {"", "", {"P30/30", "P40/40"}},
  };
  auto Tela = Altera(PedidoTeste, 1);
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Tipo) + "/" + C.Marca);
    Digita(*Tela->ControleDoCampo("FK_OpNotaFiscal"), C.Tipo);
    Digita(*Tela->ControleDoCampo("FK_Marcas"), C.Marca);
    EXPECT_EQ(Lista(*Tela, "Itens", "FK_GRADEPRODUTOS", "PRO", {"CODIGOPRODUTO", "QTDEEMBALAGEM"}).Linhas,
              C.Produtos);
  }
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});

  // The list's five columns, each with its title and width.
  auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*Tela->Detalhe("Itens")->Controles.at("FK_GRADEPRODUTOS"));
  std::vector<std::string> Colunas;
  for (const auto& Coluna : Combo.Grade()->Columns())
    Colunas.push_back(Coluna->FieldName + " " + Coluna->Title + " " + std::to_string(Coluna->Width));
  EXPECT_EQ(Colunas, (std::vector<std::string>{"CODIGOPRODUTO Código Produto 150", "CODIGOBARRA Código Barra 80",
                                               "REFERENCIA Referência 80", "DESCRICAOALTERNATIVA Descrição 400",
                                               "QTDEEMBALAGEM Qtd.Emb. 50"}));
}

// The customer's contact: once the customer, a field of the same row,
// changes, the contact chosen before is looked up again among the new
// customer's, where it is not.
TEST_F(LookupsDependentes, ContatoDeOutroClienteRecusado) {
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (1, 1, 'PRIMEIRO', 1)",
                  "insert into ENTIDADES (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDO', 1)",
                  "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (11, 1, 11, 'ANA')",
                  "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (21, 2, 21, 'BETO')",
                  "insert into PEDIDOVENDA (PK, FK_EMPRESAS) values (1, 1)"});
  DefinicaoTela Definicao = PedidoTeste;
  Definicao.Campos = {{.Campo = "FK_Entidades", .Caption = "Cliente", .Tipo = TTipoCampo::Numero, .Digitos = 4},
                      {.Campo = "FK_EntidadesContato",
                       .Caption = "Contato",
                       .Tipo = TTipoCampo::Lookup,
                       .Lookup = "ContatosEntidade",
                       .ParametrosLookup = {{.Parametro = "FK_ENTIDADES"}}}};
  auto Tela = Altera(Definicao, 1);
  auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*Tela->ControleDoCampo("FK_EntidadesContato"));
  Digita(*Tela->ControleDoCampo("FK_Entidades"), "1");
  Driver::Clica(*Combo.BotaoConsulta());
  ASSERT_EQ(Screen().ActiveForm(), Combo.Lista());
  ASSERT_EQ(Combo.Dados().RecordCount(), 1);
  Driver::Pressiona(Teclas::VK_RETURN);
  EXPECT_EQ(Tela->DataSet().FieldByName("FK_EntidadesContato").AsInteger(), 11);
  Driver::Pressiona(Teclas::VK_TAB);
  EXPECT_NE(Tela->ActiveControl(), &Combo);
  EXPECT_TRUE(Roteiro.Textos().empty());

  Digita(*Tela->ControleDoCampo("FK_Entidades"), "2");
  EXPECT_EQ(Tela->DataSet().FieldByName("FK_Entidades").AsInteger(), 2);
  Driver::Clica(*Combo.Edit());
  Driver::Pressiona(Teclas::VK_TAB);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Valor inválido para o campo."});
  EXPECT_EQ(Tela->ActiveControl(), &Combo);
}

// Four municipalities and a district of the postal-code base.
const std::vector<std::string> LocaisCorreio{TabelaLocaisCorreio,
                                             "insert into CEP_LOC values (3505708, 'BARUERI', 'SP', 'M')",
                                             "insert into CEP_LOC values (3505500, 'BARRETOS', 'SP', 'M')",
                                             "insert into CEP_LOC values (3534401, 'OSASCO', 'SP', 'M')",
                                             "insert into CEP_LOC values (3300407, 'BARRA MANSA', 'RJ', 'M')",
                                             "insert into CEP_LOC values (3505709, 'BARUERI CENTRO', 'SP', 'D')"};

class MunicipiosCorreio : public LookupsDependentes {
protected:
  MunicipiosCorreio() {
    Sessao.ConfiguraCorreio(LocaisCorreio);
    Sessao.Executa({"insert into MDF (PK, FK_EMPRESAS) values (1, 1)"});
  }
};

// The state above the list, or a text typed in the item (wider than a
// state, as a user may type anything there).
TEST_F(MunicipiosCorreio, PelaUFSoComoValor) {
  const struct {
    bool NoItem;
    const char* UF;
    std::vector<std::string> Municipios;
  } Casos[] = {
      {false, "SP", {"BARRETOS/SP", "BARUERI/SP"}},
      {false, "RJ", {"BARRA MANSA/RJ"}},
      {true, "SP", {"BARRETOS/SP", "BARUERI/SP"}},
      {true, "1 or 1=1", {}},
      {true, "SP' or '1'='1", {}},
  };
  DefinicaoTela PeloItem = MDFTeste;
  DefinicaoDetalhe& Carregamento = PeloItem.Detalhes.at(0);
  Carregamento.Campos.insert(Carregamento.Campos.begin(), {.Campo = "NomeMunicipio", .Caption = "Nome"});
  Carregamento.Campos.back().ParametrosLookup = {{.Parametro = "sUF", .Campo = "NomeMunicipio"}};
  std::string Sql;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.NoItem ? "no item: " : "acima: ") + C.UF);
    auto Tela = Altera(C.NoItem ? PeloItem : MDFTeste, 1);
    if (!C.NoItem) Digita(*Tela->ControleDoCampo("UFCarregamento"), C.UF);
    const size_t Avisos = Roteiro.Textos().size();
    const TLista L = Lista(*Tela, "Carregamento", "CODIGOMUNICIPIO", "bar", {"NOME_LOCAL", "UF_LOCAL"},
                           C.NoItem ? "NOMEMUNICIPIO" : "", C.UF);
    EXPECT_EQ(L.Linhas, C.Municipios);
    EXPECT_EQ(Roteiro.Textos().size(), Avisos + (C.Municipios.empty() ? 1 : 0));
    // The state reached the server as a value, under the same text every time.
    ASSERT_NE(L.Params.FindParam("sUF"), nullptr);
    EXPECT_EQ(ValorParaTexto(L.Params.FindParam("sUF")->Value), C.UF);
    if (Sql.empty()) Sql = L.Sql;
    EXPECT_EQ(L.Sql, Sql);
    auto& Combo =
        dynamic_cast<TKvDbLookupComboBox&>(*Tela->Detalhe("Carregamento")->Controles.at("CODIGOMUNICIPIO"));
    EXPECT_EQ(Combo.ProviderName(), ProvedorLookupsCorreio);
  }
  // The request names the base's lookup of a state, whose condition the server holds.
  EXPECT_EQ(DecodificaPedidoLookup(Sql).Nome, "MunicipiosDaUF") << Sql;
}

// The accountant's municipality of the configuration form: three letters of
// its name in the list's filter, the municipality chosen with Enter.
TEST(MunicipioDoContador, EscolhidoPorTresLetrasNaBaseDosCorreios) {
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  Sessao.ConfiguraCorreio(LocaisCorreio);
  TCadConfigKovraLoja Form(nullptr);
  Form.Abre(1);
  Form.Show();
  Form.PageControl->SetActivePage(Form.Folha("SPED"));
  auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*Form.ControleDaColuna("CodigoMunicipioContador"));
  EXPECT_EQ(Combo.ProviderName(), ProvedorLookupsCorreio);
  Driver::Clica(*Combo.Edit());
  Driver::Pressiona(Teclas::VK_DOWN, ssCtrl);
  ASSERT_EQ(Screen().ActiveForm(), Combo.Lista());
  Driver::Digita("ba");
  Driver::Pressiona(Teclas::VK_RETURN);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{
                                  "Deve ser informado no mínimo 3 caracteres para que a Lista possa ser exibida"});
  Driver::Digita("r");
  Driver::Pressiona(Teclas::VK_RETURN);
  std::vector<std::string> Nomes;
  for (Combo.Dados().First(); !Combo.Dados().Eof(); Combo.Dados().Next())
    Nomes.push_back(Combo.Dados().FieldByName("NOME_LOCAL").AsString());
  EXPECT_EQ(Nomes, (std::vector<std::string>{"BARRA MANSA", "BARRETOS", "BARUERI"}));
  Combo.Dados().First();
  ASSERT_EQ(Combo.Lista()->ActiveControl(), Combo.Grade());
  Driver::Pressiona(Teclas::VK_DOWN);
  Driver::Pressiona(Teclas::VK_RETURN);
  EXPECT_EQ(Screen().ActiveForm(), &Form);
  EXPECT_EQ(Combo.LeText(), "3505500");
  EXPECT_EQ(Form.cdsConfiguracaoSPED.FieldByName("CodigoMunicipioContador").AsInteger(), 3505500);
}

}  // namespace
