// The stored rows an order's delta writes, checked by the server whatever
// columns the delta carries: a client of its own, logged in as a user of
// company 2 alone with every right on the order form, sends deltas built by
// hand that name company 1's order, items and deliveries by their keys,
// without any company column.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Delta.h"
#include "platform/net/SocketConnection.h"
#include "server/core/ConsultaLookup.h"
#include "server/core/LinhasGravadas.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Each test gets a server of its own, seeded straight through the database, and logs in over the
// network as the restricted user. It then encodes rows as a delta, sends it with AS_ApplyUpdates
// through the module under test, and compares the server's error text with the expected one, an
// empty text standing for an accepted save. Afterwards the tables are read back through a separate
// database connection, so that a refusal which still wrote something would show. Most saves run as
// tables of cases on one login, and in several of them an accepted case changes what later cases
// or the last read find.
constexpr const char* SenhaVendas = "Vendas12";

// VENDAS2 (50) may use system 2, company 2, the order form, the
// installments' form, the companies' and groups' forms, those of regions,
// units and fiscal natures and the classification codes' form. Companies 1 and 2 share group 1; company 3 is
// group 8's; group 9 has none. Company 1's order 701 has item 7011 with delivery
// 70111; company 2's orders 702 (item 7021 with delivery 70211) and 703
// (item 7031). Title 801 is company 1's, with installment 8011; title 802
// company 2's, with installment 8021.
const std::vector<std::string> PedidosETitulos = {
    "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (150, 2, 50, 'S')",
    "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
    "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (150, 2, 50)",
    "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
    " select 150 + PK, PK, 150, 'S', 'S', 'S', 'S', 'S' from FORMS"
    " where NOMEINTERNO in ('CadPedidoVenda', 'ManParcPagarReceber', 'CadEmpresa', 'CadGrupoEmpresas',"
    " 'CadRegiao', 'CadUnidadeFisica', 'CadNaturezaFiscal', 'CadClassificacaoTributaria')",
    "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (9, 9, 'Outro')",
    "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (8, 8, 'Alheio')",
    "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (3, 3, 'Alheia', 'Alheia', 8)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, OBSERVACAO) values (701, 1, 1, 'Matriz')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, OBSERVACAO) values (702, 2, 2, 'Filial')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, OBSERVACAO) values (703, 2, 3, 'Filial B')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO) values (7011, 701, 1, 'Da matriz')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO) values (7021, 702, 1, 'Da filial')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO) values (7031, 703, 1, 'Filial B')",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA) values (70111, 7011, 1)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA) values (70211, 7021, 1)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS) values (801, 1)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS) values (802, 2)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, OBSERVACAO) values (8011, 801, 'Da matriz')",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, OBSERVACAO) values (8021, 802, 'Da filial')",
};

// Seeds through the database itself, before the client logs in, so none of these rows passes the
// checks under test. User 50 goes in first because the rows of PedidosETitulos refer to it.
void CriaPedidosDeDuasEmpresas(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  // The password is stored as its hash, while SetUp logs in with the plain text. The hash is
  // computed at run time, which is why this insert is not in the constant list. SUPERVISORGERAL is
  // 'N', so the user's rights come from the rows inserted next.
  Executa(B.Banco,
          {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (50, 150, 'VENDAS2', '" +
           HashSenhaUsuario(SenhaVendas, 1000) + "', 'N')"});
  Executa(B.Banco, PedidosETitulos);
}

TFieldDef Inteiro(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftInteger}; }
// The size is wide enough for the texts the cases send; it describes the delta's column, not the
// table's.
TFieldDef Texto(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftString, .Size = 300}; }
// A column whose value is a set of rows. ChildDefs gives the layout of those rows, and the rows
// themselves travel in the parent's Aninhados, not among its values.
TFieldDef Ninho(const char* Nome, TFieldDefs Colunas) {
  return {.Name = Nome, .DataType = TFieldType::ftDataSet, .ChildDefs = std::move(Colunas)};
}

// The order's delta as a client of its own writes it: the order's key and
// observation, its items' key, order and description, their deliveries'
// key, item and code.
const TFieldDefs ColunasPedido = {
    Inteiro("PK"), Texto("OBSERVACAO"),
    Ninho("QItensPedido",
          {Inteiro("PK"), Inteiro("FK_PEDIDOVENDA"), Texto("DESCRICAOPRODUTO"),
           Ninho("QEntregaPedido", {Inteiro("PK"), Inteiro("FK_ITENSPEDIDOVENDA"), Inteiro("CODIGOENTREGA")})})};

TValor I(int V) { return TValor::Inteiro32(V); }
TValor T(const char* V) { return TValor::Texto(V); }

using TAninhados = std::vector<std::vector<TLinhaDelta>>;

// Rows by their state; a nested column's own value is null.
TLinhaDelta Inalterada(std::vector<TValor> Valores, TAninhados Aninhados) {
  // The nested column stands last in both ColunasPedido and QItensPedido, so one null at the end
  // completes the row: {702, 'Filial'} becomes PK, OBSERVACAO and a null for QItensPedido. A
  // column added after the nested one would break this for all the helpers that append the null.
  Valores.emplace_back();
  // An unmodified row has no new values. It is in the delta only to say under which parent the
  // nested rows are sent.
  return {.Status = TUpdateStatus::usUnmodified, .Originais = std::move(Valores), .Aninhados = std::move(Aninhados)};
}
// The default {{}} is one nested column holding no rows, not an empty list: the outer list has one
// entry for each nested column of the row.
TLinhaDelta Alterada(std::vector<TValor> Antes, std::vector<TValor> Depois, TAninhados Aninhados = {{}}) {
  Antes.emplace_back();
  Depois.emplace_back();
  return {.Status = TUpdateStatus::usModified,
          .Originais = std::move(Antes),
          .Novos = std::move(Depois),
          .Aninhados = std::move(Aninhados)};
}
// A delivery's, at the last level.
TLinhaDelta EntregaAlterada(int Pk, int Item, int De, int Para) {
  // A delivery has no nested column, so its three values match QEntregaPedido as they are, without
  // the extra null or an Aninhados entry. The item is the same before and after; only the code
  // changes.
  return {
      .Status = TUpdateStatus::usModified, .Originais = {I(Pk), I(Item), I(De)}, .Novos = {I(Pk), I(Item), I(Para)}};
}
// A deleted row carries original values alone, and its key among them tells which stored row is
// meant.
TLinhaDelta EntregaApagada(int Pk, int Item, int Codigo) {
  return {.Status = TUpdateStatus::usDeleted, .Originais = {I(Pk), I(Item), I(Codigo)}};
}
// An inserted row has new values alone. It still carries one empty set of nested rows, because
// order and item rows both have a nested column.
TLinhaDelta Nova(std::vector<TValor> Valores) {
  Valores.emplace_back();
  return {.Status = TUpdateStatus::usInserted, .Novos = std::move(Valores), .Aninhados = {{}}};
}
TLinhaDelta Apagada(std::vector<TValor> Valores) {
  Valores.emplace_back();
  return {.Status = TUpdateStatus::usDeleted, .Originais = std::move(Valores), .Aninhados = {{}}};
}

// Numbers the rows depth first, a parent before its nested rows. Id is passed by reference through
// the recursion, so no number repeats on any level: an order with one item and one delivery gets
// 1, 2 and 3, and the next order gets 4.
void Numera(std::vector<TLinhaDelta>& Linhas, int& Id) {
  for (TLinhaDelta& L : Linhas) {
    L.Id = ++Id;
    for (std::vector<TLinhaDelta>& A : L.Aninhados) Numera(A, Id);
  }
}

// Takes the rows by value, so it can number them and move them into the packet. The columns are
// fixed to ColunasPedido, so this serves order deltas only; the other tests encode their own
// columns.
std::string Delta(std::vector<TLinhaDelta> Linhas) {
  int Id = 0;
  Numera(Linhas, Id);
  return CodificaDelta({ColunasPedido, std::move(Linhas)});
}

// Runs the call and returns the server's message, or an empty text when nothing was raised. Only
// EErroServidor is caught: a lost connection or another failure that raises a different type ends
// the test instead of passing for a refusal.
std::string ErroAoGravar(const std::function<void()>& Pedido) {
  try {
    Pedido();
  } catch (const EErroServidor& E) {
    return E.what();
  }
  return {};
}

// The framework builds a new fixture object for each test, so each one has its own server and
// seeded rows, and nothing saved in one test reaches another. Tests for other modules open further
// shared connections over the same logged-in Conexao.
class LinhasGravadas : public ::testing::Test {
protected:
  void SetUp() override {
    // The seeding comes before the login because it creates the very user that logs in. If the
    // login fails, the assertion is fatal and the test's body does not run.
    CriaPedidosDeDuasEmpresas(Servidor);
    ASSERT_TRUE(Conexao->Login("VENDAS2", SenhaVendas));
    Pedidos.ParentConnection = Conexao.get();
    Pedidos.ChildName = "DMCadPedidoVenda";
  }
  // The orders, items and deliveries as the administrator reads them.
  TLinhas Gravado() {
    TBancoTeste B(Servidor.Arquivo());
    TLinhas R = Linhas(B.Banco, "select 'P', PK, FK_EMPRESAS, OBSERVACAO from PEDIDOVENDA order by PK");
    for (const TLinhas& L : {Linhas(B.Banco,
                                    "select 'I', PK, FK_PEDIDOVENDA, DESCRICAOPRODUTO from ITENSPEDIDOVENDA"
                                    " order by PK"),
                             Linhas(B.Banco,
                                    "select 'E', PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA from ENTREGAPEDIDOVENDA"
                                    " order by PK")})
      R.insert(R.end(), L.begin(), L.end());
    return R;
  }
  // The order of these members matters: Conexao is initialised by calling Servidor, so Servidor
  // must be declared first. They are destroyed in reverse, the shared connection first and the
  // server last.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Pedidos;
};

// Each case names a row that belongs to company 1, or would move one there, except the last, which
// stays within company 2. None may write, so a single reading taken beforehand serves for all of
// them.
TEST_F(LinhasGravadas, LinhasDeOutraEmpresaSaoRecusadasSemColunaDeEmpresa) {
  const TLinhas Antes = Gravado();
  const std::string Empresa1 = MensagemAcessoNegadoEmpresa("1");
  // The item with its true order, 701, in both images. The case before the one that uses it sends
  // the same item with 702 as its order, so the refusal has to come whether the delta tells the
  // truth about the parent or not.
  const TLinhaDelta ItemMatriz = Alterada({I(7011), I(701), T("Da matriz")}, {I(7011), I(701), T("Invadido")});
  // What counts is the stored chain of parents, not the one the delta claims. Delivery 70111 is
  // sent under item 7021 of order 702, both company 2's, but its stored item is 7011, whose order
  // 701 is company 1's. In the last case item 7021 is sent under order 703: the company matches,
  // yet the stored order is 702, so the error is about the parent row instead.
  const struct {
    const char* Caso;
    std::string Delta;
    std::string Erro;
  } Casos[] = {
      {"o pedido da empresa 1 só com PK e OBSERVACAO",
       Delta({Alterada({I(701), T("Matriz")}, {I(701), T("Invadido")})}), Empresa1},
      {"o pedido da empresa 1 apagado", Delta({Apagada({I(701), T("Matriz")})}), Empresa1},
      {"o item da empresa 1 sob o próprio pedido",
       Delta({Inalterada({I(702), T("Filial")},
                         {{Alterada({I(7011), I(702), T("Da matriz")}, {I(7011), I(702), T("Invadido")})}})}),
       Empresa1},
      {"o item da empresa 1 sob o seu pedido", Delta({Inalterada({I(701), T("Matriz")}, {{ItemMatriz}})}), Empresa1},
      {"o próprio item levado ao pedido da empresa 1",
       Delta({Inalterada({I(702), T("Filial")},
                         {{Alterada({I(7021), I(702), T("Da filial")}, {I(7021), I(701), T("Da filial")})}})}),
       Empresa1},
      {"o item da empresa 1 apagado sob o próprio pedido",
       Delta({Inalterada({I(702), T("Filial")}, {{Apagada({I(7011), I(702), T("Da matriz")})}})}), Empresa1},
      {"o item da empresa 1 apagado sob o seu pedido",
       Delta({Inalterada({I(701), T("Matriz")}, {{Apagada({I(7011), I(701), T("Da matriz")})}})}), Empresa1},
      {"um item novo sob o pedido da empresa 1",
       Delta({Inalterada({I(701), T("Matriz")}, {{Nova({I(7012), I(701), T("Novo")})}})}), Empresa1},
      {"um item novo do pedido da empresa 1 sob o próprio pedido",
       Delta({Inalterada({I(702), T("Filial")}, {{Nova({I(7012), I(701), T("Novo")})}})}), Empresa1},
      {"a entrega de um item da empresa 1 sob o próprio item",
       Delta({Inalterada({I(702), T("Filial")},
                         {{Inalterada({I(7021), I(702), T("Da filial")}, {{EntregaAlterada(70111, 7021, 1, 9)}})}})}),
       Empresa1},
      {"o item de outro pedido da própria empresa",
       Delta({Inalterada({I(703), T("Filial B")},
                         {{Alterada({I(7021), I(703), T("Da filial")}, {I(7021), I(703), T("Levado")})}})}),
       MensagemLinhaDeOutroMestre("ITENSPEDIDOVENDA", "7021")},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(ErroAoGravar([&] { Pedidos.AS_ApplyUpdates("dspCadPedidoVenda", C.Delta, 0); }), C.Erro);
    // Compared after each case, not once at the end, so that an unwanted write is reported under
    // the trace of the case that made it.
    EXPECT_EQ(Gravado(), Antes);
  }
}

// The same deltas over company 2's own rows save.
TEST_F(LinhasGravadas, AsLinhasDaPropriaEmpresaGravam) {
  // Request 1 begins a transaction on the client's behalf and request 2, below, commits it. The
  // reading comes after the commit because it uses another connection, which would not see the
  // changes before.
  Pedidos.AS_DataRequest("dspCadPedidoVenda", I(1));
  // One delta mixes the row states: order 702 is altered while delivery 70211 is deleted under an
  // item sent as unmodified, and order 703 is unmodified with one item altered and one inserted.
  // ErroAoGravar is not used here, so a refusal raises and fails the test.
  EXPECT_TRUE(
      Pedidos
          .AS_ApplyUpdates(
              "dspCadPedidoVenda",
              Delta({Alterada({I(702), T("Filial")}, {I(702), T("Alterado")},
                              {{Inalterada({I(7021), I(702), T("Da filial")}, {{EntregaApagada(70211, 7021, 1)}})}}),
                     Inalterada({I(703), T("Filial B")},
                                {{Alterada({I(7031), I(703), T("Filial B")}, {I(7031), I(703), T("Item alterado")}),
                                  Nova({I(7032), I(703), T("Novo")})}})}),
              0)
          .empty());
  Pedidos.AS_DataRequest("dspCadPedidoVenda", I(2));
  // Delivery 70211 is gone although its item 7021 was sent unchanged, so nested rows are applied
  // whatever the state of the rows above them. Company 1's order 701, item 7011 and delivery 70111
  // stay as seeded.
  EXPECT_EQ(Gravado(), (TLinhas{{"P", "701", "1", "Matriz"},
                                {"P", "702", "2", "Alterado"},
                                {"P", "703", "2", "Filial B"},
                                {"I", "7011", "701", "Da matriz"},
                                {"I", "7021", "702", "Da filial"},
                                {"I", "7031", "703", "Item alterado"},
                                {"I", "7032", "703", "Novo"},
                                {"E", "70111", "7011", "1"}}));
}

// An installment's table has no company: its title's is the installment's,
// as the order's nest links the two.
TEST_F(LinhasGravadas, ParcelaTemAEmpresaDoSeuTitulo) {
  TKvSharedConnection Parcelas;
  Parcelas.ParentConnection = Conexao.get();
  Parcelas.ChildName = "DMSelDuplicatas";
  const TFieldDefs Colunas = {Inteiro("PK"), Inteiro("FK_TITULOPAGARRECEBER"), Texto("OBSERVACAO")};
  // A flat delta of a single row with no nested column, so Numera is not needed and the row is
  // simply number 1.
  auto Parcela = [&](TLinhaDelta Linha) {
    Linha.Id = 1;
    return CodificaDelta({Colunas, {std::move(Linha)}});
  };
  const std::string Empresa1 = MensagemAcessoNegadoEmpresa("1");
  // The first case leaves out the title column, so the company can only be found from the stored
  // row: installment 8011, title 801, company 1. The second claims title 802 for it in both images
  // and is refused just the same. The fourth starts from the user's own installment 8021 but gives
  // it title 801, so the new parent is checked as well as the stored one.
  const struct {
    const char* Caso;
    std::string Delta;
    std::string Erro;
  } Casos[] = {
      {"a parcela da empresa 1 só com PK e OBSERVACAO",
       CodificaDelta({{Inteiro("PK"), Texto("OBSERVACAO")},
                      {{.Id = 1,
                        .Status = TUpdateStatus::usModified,
                        .Originais = {I(8011), T("Da matriz")},
                        .Novos = {I(8011), T("Invadida")}}}}),
       Empresa1},
      {"a parcela da empresa 1 sob o título próprio",
       Parcela({.Status = TUpdateStatus::usModified,
                .Originais = {I(8011), I(802), T("Da matriz")},
                .Novos = {I(8011), I(802), T("Invadida")}}),
       Empresa1},
      {"a parcela da empresa 1 apagada",
       Parcela({.Status = TUpdateStatus::usDeleted, .Originais = {I(8011), I(801), T("Da matriz")}}), Empresa1},
      {"a própria parcela levada ao título da empresa 1",
       Parcela({.Status = TUpdateStatus::usModified,
                .Originais = {I(8021), I(802), T("Da filial")},
                .Novos = {I(8021), I(801), T("Da filial")}}),
       Empresa1},
      {"a própria parcela",
       Parcela({.Status = TUpdateStatus::usModified,
                .Originais = {I(8021), I(802), T("Da filial")},
                .Novos = {I(8021), I(802), T("Alterada")}}),
       ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(ErroAoGravar([&] { Parcelas.AS_ApplyUpdates("dspManParcPagarReceber", C.Delta, 0); }), C.Erro);
  }
  TBancoTeste B(Servidor.Arquivo());
  // The accepted case ran without a transaction begun by the client, and its change is still
  // visible here from another connection: such a save is committed by itself.
  EXPECT_EQ(Linhas(B.Banco, "select PK, FK_TITULOPAGARRECEBER, OBSERVACAO from PARCPAGARRECEBER order by PK"),
            (TLinhas{{"8011", "801", "Da matriz"}, {"8021", "802", "Alterada"}}));
}

// The print selection's providers only read: a save of the session's own
// row is refused too, after another company's or one without its key.
TEST_F(LinhasGravadas, SelecaoDeImpressaoNaoGrava) {
  TKvSharedConnection Impressao;
  Impressao.ParentConnection = Conexao.get();
  Impressao.ChildName = "DMImpressaoFormularios";
  // Builds an update of one row with whatever columns the case passes, so that a case can leave
  // the key out.
  auto Numero = [](TFieldDefs Colunas, std::vector<TValor> Antes, std::vector<TValor> Depois) {
    return CodificaDelta(
        {std::move(Colunas),
         {{.Id = 1, .Status = TUpdateStatus::usModified, .Originais = std::move(Antes), .Novos = std::move(Depois)}}});
  };
  const std::string SoLeitura = "dspPedSaidaSelecionados: provedor somente de leitura";
  // The errors show the order of the checks: the company and the key are looked at before the
  // provider's read-only rule. Order 701 gives the company error, a row known only by its number
  // gives the missing-key error, and only the user's own order 702 gets as far as the read-only
  // message.
  const struct {
    const char* Caso;
    std::string Delta;
    std::string Erro;
  } Casos[] = {
      {"o pedido da empresa 1 pela chave",
       Numero({Inteiro("PK"), Inteiro("NUMEROPEDIDOVENDA")}, {I(701), I(1)}, {I(701), I(91)}),
       MensagemAcessoNegadoEmpresa("1")},
      {"os pedidos de um número sem a chave", Numero({Inteiro("NUMEROPEDIDOVENDA")}, {I(1)}, {I(91)}),
       MensagemLinhaSemChave("PEDIDOVENDA")},
      {"o próprio pedido", Numero({Inteiro("PK"), Inteiro("NUMEROPEDIDOVENDA")}, {I(702), I(2)}, {I(702), I(92)}),
       SoLeitura},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(ErroAoGravar([&] { Impressao.AS_ApplyUpdates("dspPedSaidaSelecionados", C.Delta, 0); }), C.Erro);
  }
  TBancoTeste B(Servidor.Arquivo());
  EXPECT_EQ(Linhas(B.Banco, "select PK, NUMEROPEDIDOVENDA from PEDIDOVENDA order by PK"),
            (TLinhas{{"701", "1"}, {"702", "2"}, {"703", "3"}}));
}

// A company's register is the company's own row, and a group's company rows
// name the companies by their keys.
TEST_F(LinhasGravadas, EmpresaEGrupoSoDasEmpresasDoUsuario) {
  TKvSharedConnection Empresas;
  Empresas.ParentConnection = Conexao.get();
  Empresas.ChildName = "DMCadEmpresas";
  TKvSharedConnection Grupos;
  Grupos.ParentConnection = Conexao.get();
  Grupos.ChildName = "DMCadGrupoEmpresas";
  const TFieldDefs ColunasGrupo = {Inteiro("PK"), Texto("DESCRICAO"),
                                   Ninho("QEmpresas", {Inteiro("PK"), Inteiro("FK_GRUPOEMPRESAS")})};
  // The group goes unmodified, with its description and nested column null, merely to hold one
  // company row. The ids are set by hand, 1 for the group and 2 for the company, and must differ.
  auto Grupo = [&](int Pk, TLinhaDelta Empresa) {
    Empresa.Id = 2;
    return CodificaDelta({ColunasGrupo,
                          {{.Id = 1,
                            .Status = TUpdateStatus::usUnmodified,
                            .Originais = {I(Pk), TValor(), TValor()},
                            .Aninhados = {{std::move(Empresa)}}}}});
  };
  const std::string Empresa1 = MensagemAcessoNegadoEmpresa("1");
  // Reads company 1's group and short name, the two values the refused cases try to change.
  const auto Matriz = [&] {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, "select FK_GRUPOEMPRESAS, NOMEREDUZ from EMPRESAS where PK = 1");
  };
  // Company 1 is not among the rows this test program inserts, so its starting group is asserted
  // first. The cases send group 1 as its stored one and would test something else if it were not.
  const TLinhas Antes = Matriz();
  ASSERT_EQ(Antes.size(), 1u);
  ASSERT_EQ(Antes[0][0], "1");
  // Modulo is a reference because the cases use two different modules. Inserting a row in the
  // group's nest means putting an existing company into that group. Company 2 is refused in group
  // 8, which is company 3's, but accepted in group 9, which has no company; that case stands last,
  // so the refused ones meet the seeded groups.
  const struct {
    const char* Caso;
    TKvSharedConnection& Modulo;
    const char* Provedor;
    std::string Delta;
    std::string Erro;
  } Casos[] = {
      {"o cadastro da empresa 1", Empresas, "dspCadEmpresas",
       CodificaDelta({{Inteiro("PK"), Texto("NOMEREDUZ")},
                      {{.Id = 1,
                        .Status = TUpdateStatus::usModified,
                        .Originais = {I(1), T("Matriz")},
                        .Novos = {I(1), T("Invadida")}}}}),
       Empresa1},
      {"a empresa 1 tirada do grupo", Grupos, "dspCadGrupoEmpresas",
       Grupo(1, {.Status = TUpdateStatus::usDeleted, .Originais = {I(1), I(1)}}), Empresa1},
      {"a empresa 1 posta noutro grupo", Grupos, "dspCadGrupoEmpresas",
       Grupo(9, {.Status = TUpdateStatus::usInserted, .Novos = {I(1), I(9)}}), Empresa1},
      {"a própria empresa posta no grupo da empresa 3", Grupos, "dspCadGrupoEmpresas",
       Grupo(8, {.Status = TUpdateStatus::usInserted, .Novos = {I(2), I(8)}}), MensagemGrupoNegado(8)},
      {"a própria empresa posta noutro grupo", Grupos, "dspCadGrupoEmpresas",
       Grupo(9, {.Status = TUpdateStatus::usInserted, .Novos = {I(2), I(9)}}), ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(ErroAoGravar([&] { C.Modulo.AS_ApplyUpdates(C.Provedor, C.Delta, 0); }), C.Erro);
  }
  EXPECT_EQ(Matriz(), Antes);
  TBancoTeste B(Servidor.Arquivo());
  // The row sent as an insert changed company 2's existing row: its group went from 1 to 9.
  EXPECT_EQ(Linhas(B.Banco, "select FK_GRUPOEMPRESAS from EMPRESAS where PK = 2"), (TLinhas{{"9"}}));
}

// Rows a group shares (regions, units, fiscal natures) are written only in
// a group of the user's companies or in none: group 1 is company 2's, group
// 8 company 3's and group 9 holds no company. Each table starts with row 11
// of group 1, 12 of group 8 and 13 of none, no company in any.
TEST_F(LinhasGravadas, LinhasDeUmGrupoSoNosGruposDoUsuario) {
  const TFieldDefs Colunas = {Inteiro("PK"), Inteiro("FK_EMPRESAS"), Inteiro("FK_GRUPOEMPRESAS"), Texto("DESCRICAO")};
  // A default-built value is null; it stands for a row without company or without group.
  const TValor Nulo;
  // Wraps one row as a whole delta. The three helpers below fill in only the images their state
  // has: new values for an insert, both for a change, original values for a delete.
  auto Um = [&](TLinhaDelta Linha) {
    Linha.Id = 1;
    return CodificaDelta({Colunas, {std::move(Linha)}});
  };
  auto Incluida = [&](std::vector<TValor> Valores) {
    return Um({.Status = TUpdateStatus::usInserted, .Novos = std::move(Valores)});
  };
  auto Mudada = [&](std::vector<TValor> Antes, std::vector<TValor> Depois) {
    return Um({.Status = TUpdateStatus::usModified, .Originais = std::move(Antes), .Novos = std::move(Depois)});
  };
  auto Excluida = [&](std::vector<TValor> Valores) {
    return Um({.Status = TUpdateStatus::usDeleted, .Originais = std::move(Valores)});
  };
  const std::string Grupo8 = MensagemGrupoNegado(8);
  // The cases run in order and depend on one another: rows 21 and 24 are inserted by early cases
  // and deleted by the last two, and row 11 is sent as 'Alterado' after an earlier case made it
  // so. Row 12 is stored in group 8 and is refused even when the delta says group 1 or no group.
  // Row 25 shows that naming the user's own company does not make up for group 8. Group 9 is
  // refused here, although a company may be moved into it.
  const struct {
    const char* Caso;
    std::string Delta;
    std::string Erro;
  } Casos[] = {
      {"inclusão no próprio grupo", Incluida({I(21), Nulo, I(1), T("Novo")}), ""},
      {"inclusão no grupo da empresa 3", Incluida({I(22), Nulo, I(8), T("Invasor")}), Grupo8},
      {"inclusão num grupo sem empresas", Incluida({I(23), Nulo, I(9), T("Invasor")}), MensagemGrupoNegado(9)},
      {"inclusão da própria empresa no grupo da empresa 3", Incluida({I(25), I(2), I(8), T("Invasor")}), Grupo8},
      {"inclusão sem grupo", Incluida({I(24), Nulo, Nulo, T("Comum")}), ""},
      {"alteração no próprio grupo", Mudada({I(11), Nulo, I(1), T("Do grupo")}, {I(11), Nulo, I(1), T("Alterado")}),
       ""},
      {"alteração no grupo da empresa 3", Mudada({I(12), Nulo, I(8), T("Alheio")}, {I(12), Nulo, I(8), T("Invadido")}),
       Grupo8},
      {"linha do grupo da empresa 3 trazida ao próprio",
       Mudada({I(12), Nulo, I(8), T("Alheio")}, {I(12), Nulo, I(1), T("Invadido")}), Grupo8},
      {"linha do grupo da empresa 3 enviada como do próprio",
       Mudada({I(12), Nulo, I(1), T("Alheio")}, {I(12), Nulo, I(1), T("Invadido")}), Grupo8},
      {"linha do próprio grupo levada ao da empresa 3",
       Mudada({I(11), Nulo, I(1), T("Alterado")}, {I(11), Nulo, I(8), T("Alterado")}), Grupo8},
      {"alteração sem grupo", Mudada({I(13), Nulo, Nulo, T("De todos")}, {I(13), Nulo, Nulo, T("Mudado")}), ""},
      {"exclusão no grupo da empresa 3", Excluida({I(12), Nulo, I(8), T("Alheio")}), Grupo8},
      {"exclusão no grupo da empresa 3 enviada sem grupo", Excluida({I(12), Nulo, Nulo, T("Alheio")}), Grupo8},
      {"exclusão no próprio grupo", Excluida({I(21), Nulo, I(1), T("Novo")}), ""},
      {"exclusão sem grupo", Excluida({I(24), Nulo, Nulo, T("Comum")}), ""},
  };
  // One list of cases serves the three tables because they share the four columns of the delta. A
  // table added here needs those columns, and its form must be among the user's rights in
  // PedidosETitulos.
  const struct {
    const char* Tabela;
    const char* Modulo;
    const char* Provedor;
  } Tabelas[] = {
      {"REGIAO", "DMCadRegiao", "dspCadRegiao"},
      {"UNIDADEMEDIDA", "DMCadUnidadeFisica", "dspCadUnidadeFisica"},
      {"NATUREZAFISCAL", "DMCadNaturezaFiscal", "dspCadNaturezaFiscal"},
  };
  for (const auto& Tb : Tabelas) {
    SCOPED_TRACE(Tb.Tabela);
    const std::string Tabela = Tb.Tabela;
    {
      // The block closes this connection before the client starts saving.
      TBancoTeste B(Servidor.Arquivo());
      Executa(B.Banco, {"insert into " + Tabela + " (PK, FK_GRUPOEMPRESAS, DESCRICAO) values (11, 1, 'Do grupo')",
                        "insert into " + Tabela + " (PK, FK_GRUPOEMPRESAS, DESCRICAO) values (12, 8, 'Alheio')",
                        "insert into " + Tabela + " (PK, FK_GRUPOEMPRESAS, DESCRICAO) values (13, null, 'De todos')"});
    }
    TKvSharedConnection Modulo;
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = Tb.Modulo;
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Caso);
      EXPECT_EQ(ErroAoGravar([&] { Modulo.AS_ApplyUpdates(Tb.Provedor, C.Delta, 0); }), C.Erro);
    }
    TBancoTeste B(Servidor.Arquivo());
    // Rows 21 and 24 came and went, and 22, 23 and 25 were never stored, so only the three seeded
    // rows remain. The query has no filter, so the test relies on the table being empty before
    // them.
    EXPECT_EQ(
        Linhas(B.Banco, "select PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, DESCRICAO from " + Tabela + " order by PK"),
        (TLinhas{{"11", "null", "1", "Alterado"}, {"12", "null", "8", "Alheio"}, {"13", "null", "null", "Mudado"}}));
  }
}

// A classification code is written only in the user's company, whatever
// the delta names; another company's row is neither changed nor taken.
TEST_F(LinhasGravadas, ClassificacaoTributariaSoDaEmpresaDoUsuario) {
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into CLASSIFICACAOTRIBUTARIA (PK, FK_EMPRESAS, CODIGO, CST, DESCRICAO)"
                      " values (901, 1, '999001', '000', 'Da matriz')"});
  }
  TKvSharedConnection Modulo;
  Modulo.ParentConnection = Conexao.get();
  Modulo.ChildName = "DMCadClassificacaoTributaria";
  const TFieldDefs Colunas = {Inteiro("PK"), Inteiro("FK_EMPRESAS"), Texto("CODIGO"), Texto("DESCRICAO")};
  auto Linha = [&](TLinhaDelta L) {
    L.Id = 1;
    return CodificaDelta({Colunas, {std::move(L)}});
  };
  const std::string Empresa1 = MensagemAcessoNegadoEmpresa("1");
  // The third case names company 2 in its new values, which the user may write, but the stored row
  // 901 is company 1's and that decides. The last case shows that the refusals are not due to the
  // form or the provider: the same columns save when the company is the user's.
  const struct {
    const char* Caso;
    std::string Delta;
    std::string Erro;
  } Casos[] = {
      {"nova na empresa 1", Linha({.Status = TUpdateStatus::usInserted, .Novos = {I(950), I(1), T("999002"), T("X")}}),
       Empresa1},
      {"a da empresa 1 alterada",
       Linha({.Status = TUpdateStatus::usModified,
              .Originais = {I(901), I(1), T("999001"), T("Da matriz")},
              .Novos = {I(901), I(1), T("999001"), T("Invadida")}}),
       Empresa1},
      {"a da empresa 1 trazida para a 2",
       Linha({.Status = TUpdateStatus::usModified,
              .Originais = {I(901), I(1), T("999001"), T("Da matriz")},
              .Novos = {I(901), I(2), T("999001"), T("Da matriz")}}),
       Empresa1},
      {"nova na empresa 2",
       Linha({.Status = TUpdateStatus::usInserted, .Novos = {I(952), I(2), T("999004"), T("Da filial")}}), ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(ErroAoGravar([&] { Modulo.AS_ApplyUpdates("dspClassificacaoTributaria", C.Delta, 0); }), C.Erro);
  }
  TBancoTeste B(Servidor.Arquivo());
  // The filter keeps the seeded row and the ones the cases try to add, leaving out lower keys. Row
  // 950 must be absent and 901 must still be company 1's.
  EXPECT_EQ(
      Linhas(B.Banco, "select PK, FK_EMPRESAS, DESCRICAO from CLASSIFICACAOTRIBUTARIA where PK > 900 order by PK"),
      (TLinhas{{"901", "1", "Da matriz"}, {"952", "2", "Da filial"}}));
}

// The printing's saves of an invoice write only what printing changes: the
// printed mark, the three messages or the authentication, of an invoice
// that exists and by its key; another column, an insert or a delete is
// refused and writes nothing.
TEST_F(LinhasGravadas, ImpressaoSoGravaOQueAImpressaoMuda) {
  {
    // Both invoices are company 2's, so the refusals below come from each provider's own rule, not
    // from the company check. Invoice 912 receives only refused saves and must end as it began,
    // while 911 takes the accepted ones.
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, NOTAEMITIDA, MENSAGEMFISCAL,"
                      " AUTENTICACAODIGITAL, TOTALNOTASAIDA) values (911, 2, 11, 'N', '[[UF]]', '', 10)",
                      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, NOTAEMITIDA, MENSAGEMFISCAL,"
                      " AUTENTICACAODIGITAL, TOTALNOTASAIDA) values (912, 2, 12, 'N', '[[UF]]', '', 10)"});
  }
  TKvSharedConnection Impressao;
  Impressao.ParentConnection = Conexao.get();
  Impressao.ChildName = "DMImpressaoFormularios";
  const TFieldDef Total = {.Name = "TOTALNOTASAIDA", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18};
  const TValor Dez = TValor::Decimal(TDecimal::DeTexto("10.00")), Um = TValor::Decimal(TDecimal::DeTexto("1.00"));
  // The status decides which images are sent: the original values are dropped for an insert and
  // the new ones for a delete, so a case can pass an empty list there.
  auto Nota = [](TFieldDefs Colunas, TUpdateStatus Status, std::vector<TValor> Antes, std::vector<TValor> Depois) {
    TLinhaDelta L{.Id = 1, .Status = Status};
    if (Status != TUpdateStatus::usInserted) L.Originais = std::move(Antes);
    if (Status != TUpdateStatus::usDeleted) L.Novos = std::move(Depois);
    return CodificaDelta({std::move(Colunas), {std::move(L)}});
  };
  const std::string SoMarca = "Esta gravação somente altera NOTAEMITIDA de notas fiscais existentes.";
  const std::string SoMensagens =
      "Esta gravação somente altera MENSAGEMADICIONAL, MENSAGEMCALCULADA, MENSAGEMFISCAL de notas fiscais existentes.";
  const std::string SoAutenticacao = "Esta gravação somente altera AUTENTICACAODIGITAL de notas fiscais existentes.";
  const TUpdateStatus Altera = TUpdateStatus::usModified;
  // A column is refused for changing, not for being present: the accepted message save carries the
  // total as 10.00 in both images, while the refused one takes it from 10.00 to 1.00. The key
  // counts as well, so a change of PK from 912 to 914 is refused even though the mark is the only
  // other column.
  const struct {
    const char* Caso;
    const char* Provedor;
    std::string Delta;
    std::string Erro;
  } Casos[] = {
      {"a marca com o total", "dspMarcaNotaEmitida",
       Nota({Inteiro("PK"), Texto("NOTAEMITIDA"), Total}, Altera, {I(911), T("N"), Dez}, {I(911), T("S"), Um}), SoMarca},
      {"a marca de uma nota nova", "dspMarcaNotaEmitida",
       Nota({Inteiro("PK"), Texto("NOTAEMITIDA")}, TUpdateStatus::usInserted, {}, {I(913), T("S")}), SoMarca},
      {"a nota apagada", "dspMarcaNotaEmitida",
       Nota({Inteiro("PK"), Texto("NOTAEMITIDA")}, TUpdateStatus::usDeleted, {I(912), T("N")}, {}), SoMarca},
      {"a chave trocada", "dspMarcaNotaEmitida",
       Nota({Inteiro("PK"), Texto("NOTAEMITIDA")}, Altera, {I(912), T("N")}, {I(914), T("S")}), SoMarca},
      {"a marca", "dspMarcaNotaEmitida",
       Nota({Inteiro("PK"), Texto("NOTAEMITIDA")}, Altera, {I(911), T("N")}, {I(911), T("S")}), ""},
      {"a mensagem com o total", "dspCalculaMensagens",
       Nota({Inteiro("PK"), Texto("MENSAGEMFISCAL"), Total}, Altera, {I(912), T("[[UF]]"), Dez},
            {I(912), T("SP"), Um}),
       SoMensagens},
      {"a mensagem", "dspCalculaMensagens",
       Nota({Inteiro("PK"), Texto("MENSAGEMFISCAL"), Total}, Altera, {I(911), T("[[UF]]"), Dez},
            {I(911), T("SP"), Dez}),
       ""},
      {"a autenticação com o código", "dspCertificacaoDigital",
       Nota({Inteiro("PK"), Inteiro("CODIGONOTA"), Texto("AUTENTICACAODIGITAL")}, Altera, {I(912), I(12), T("")},
            {I(912), I(99), T("ABC")}),
       SoAutenticacao},
      {"a autenticação de uma nota nova", "dspCertificacaoDigital",
       Nota({Inteiro("PK"), Texto("AUTENTICACAODIGITAL")}, TUpdateStatus::usInserted, {}, {I(913), T("ABC")}),
       SoAutenticacao},
      {"a autenticação", "dspCertificacaoDigital",
       Nota({Inteiro("PK"), Texto("AUTENTICACAODIGITAL")}, Altera, {I(911), T("")}, {I(911), T("ABC")}), ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(ErroAoGravar([&] { Impressao.AS_ApplyUpdates(C.Provedor, C.Delta, 0); }), C.Erro);
  }
  TBancoTeste B(Servidor.Arquivo());
  // Invoice 911 holds the three accepted values, one from each provider, with its total still
  // 10.00. Invoices 913 and 914 do not exist, so neither the inserts nor the change of key left a
  // row.
  EXPECT_EQ(Linhas(B.Banco,
                   "select PK, CODIGONOTA, NOTAEMITIDA, MENSAGEMFISCAL, AUTENTICACAODIGITAL, TOTALNOTASAIDA"
                   " from NOTAFISCALSAIDA where PK > 900 order by PK"),
            (TLinhas{{"911", "11", "S", "SP", "ABC", "10.00"}, {"912", "12", "N", "[[UF]]", "", "10.00"}}));
  // Company 1's invoice is not read.
  Executa(B.Banco, {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (915, 1, 15)"});
  // The last provider takes a list of keys, and 911 in it is the user's own invoice: one invoice
  // of another company is enough to refuse the whole read. Writing std::tuple gives the three
  // entries the same type, which a braced list needs in a range loop.
  for (const auto& [Provedor, Parametro, Valor] :
       {std::tuple{"dspMarcaNotaEmitida", "PK", TValor::Inteiro32(915)},
        std::tuple{"dspCertificacaoDigital", "PK", TValor::Inteiro32(915)},
        std::tuple{"dspCalculaMensagens", "sPksNota", TValor::Texto("911;915;")}}) {
    SCOPED_TRACE(Provedor);
    TParams P;
    // The parameter's type follows the value: an integer for the single key, a string for the
    // list.
    P.CreateParam(Valor.EhInteiro() ? TFieldType::ftInteger : TFieldType::ftString, Parametro).Value = Valor;
    // ErroAoGravar serves for a read too, since it only runs the call and returns the server's
    // message.
    EXPECT_EQ(ErroAoGravar([&] { Impressao.AS_GetRecords(Provedor, -1, false, "", P); }),
              MensagemAcessoNegadoEmpresa("1"));
  }
}

}  // namespace
