// The reads the server builds from names, attacked by a protocol client of
// the test's own: the layouts' selects (their rights, their stored text),
// the generators, the columns by key and the rows by values, the company
// and area selections, and writes sent as a command text;
// for an ordinary user, a user of one company and a user with access-only
// rights. Each refusal names its reason, and the administrator reads back
// every row as it was.
#include <gtest/gtest.h>

#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Params.h"
#include "platform/data/PedidoLayout.h"
#include "platform/data/Recusas.h"
#include "platform/net/Protocolo.h"
#include "server/core/DefinicaoModulo.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/lib/DadosLayouts.h"
#include "server/modules/lib/LeiturasServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

// Its own names: the unity build joins it to other tests.
namespace LeiturasNomeadasTeste {

constexpr const char* Senha = "Leituras1";

// COMUM (60): companies 1 and 2, the right to every layout; UMA (61): company
// 2 alone, the right to layouts 70 and 77; ACESSO (62): company 2, access
// without other rights to the label configuration's screen, no layout.
// Regions 501 (company 1) and 502 (company 2); image 5; a selectable
// procedure that writes.
void CriaDados(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  const std::string Hash = HashSenhaUsuario(Senha, 1000);
  // The insert of company 2 must stay first: the loop below puts the users' rows right after it,
  // at position 1, ahead of all the rest. The right to the label screen refers to row 162 of
  // USUARIOSPORSISTEMA, which that loop creates, so it depends on this placing.
  std::vector<std::string> C = {
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (501, 1, 1, 'Matriz')",
      "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (502, 2, 2, 'Filial')",
      "insert into IMAGENS (PK, CODIGO, DESCRICAO) values (5, 0, 'Contador')",
      "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (3, 3, 'SEM EMPRESAS')",
      "insert into AREAS (PK, FK_EMPRESAS, ATIVO, CODIGO, DESCRICAO) values (601, 1, 'S', 1, 'Da matriz')",
      "insert into AREAS (PK, FK_EMPRESAS, ATIVO, CODIGO, DESCRICAO) values (602, 2, 'S', 2, 'Da filial')",
      "insert into AREAS (PK, FK_GRUPOEMPRESAS, ATIVO, CODIGO, DESCRICAO) values (603, 1, 'S', 3, 'Do grupo')",
      "insert into AREAS (PK, FK_GRUPOEMPRESAS, ATIVO, CODIGO, DESCRICAO) values (604, 3, 'S', 4, 'De outro grupo')",
      "create procedure P_GRAVA returns (A integer) as begin"
      " update IMAGENS set DESCRICAO = 'Gravou' where PK = 5; A = 1; suspend; end",
      "grant execute on procedure P_GRAVA to KOVRA_GENERICO",
      "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (90, 'Regiões',"
      " 'select PK, DESCRICAO from REGIAO where PK = :iPk')",
      "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (91, 'Invasora',"
      " 'execute block returns (A integer) as begin A = 1; suspend; end')",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " select 162, PK, 162, 'S', 'N', 'N', 'N', 'N' from FORMS where NOMEINTERNO = 'CadConfiguracaoEtiquetas'",
  };
  // Each user gets three rows whose keys are 100 above his own: user 60 gives 160. Every round
  // inserts at position 1, so the users end up as 62, 61, 60; that order doesn't matter, because
  // each group carries the user it refers to and company 2 already stands before them.
  for (const auto& [Pk, Nome, Empresa] : {std::tuple{60, "COMUM", 1}, {61, "UMA", 2}, {62, "ACESSO", 2}}) {
    const std::string P = std::to_string(Pk), U = std::to_string(100 + Pk);
    C.insert(C.begin() + 1, {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + P +
                                 ", " + U + ", '" + Nome + "', '" + Hash + "', 'N')",
                             "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + U +
                                 ", 2, " + P + ", 'S')",
                             "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + U + ", " +
                                 std::to_string(Empresa) + ", " + P + ")"});
  }
  // COMUM's second company needs a key of its own, 260, as the loop already used 160 for company
  // 1.
  C.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (260, 2, 60)");
  // Inner quotes are doubled because each text is pasted into an SQL literal below; layout 72 is
  // stored with single ones. Texts 70, 77 and 78 are plain selects: the first filtered by company,
  // the second unfiltered, the third bound to a user. The others each break a rule: not a select,
  // more than one statement, a system name, or a select that writes through P_GRAVA.
  const std::pair<int, const char*> Layouts[] = {
      {70, "select PK, DESCRICAO, FK_EMPRESAS from REGIAO where FK_EMPRESAS = :iFK_Empresas"},
      {71, "execute block returns (A integer) as begin A = 1; suspend; end"},
      {72, "select rdb$set_context(''USER_SESSION'', ''X'', 1) as A from RDB$DATABASE"},
      {73, "select RDB$RELATION_NAME from RDB$RELATIONS"},
      {74, "update IMAGENS set DESCRICAO = ''Gravou'' where PK = 5"},
      {75, "select A from P_GRAVA"},
      {76, "select PK from REGIAO; delete from REGIAO"},
      {77, "select PK, DESCRICAO, FK_EMPRESAS from REGIAO"},
      {78, "select PK from USUARIOS where PK = :iPkUsuario"},
  };
  for (const auto& [Pk, Sql] : Layouts) {
    const std::string P = std::to_string(Pk);
    C.push_back("insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL) values (" + P + ", " + P + ", 'L', '" +
                Sql + "')");
    C.push_back("insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (" + P + ", " +
                P + ", " + P + ", 'L')");
    C.push_back("insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (" + P + ", " + P +
                ", 60, 'S')");
  }
  // UMA holds 70, 77 and 78, with right keys from 170 on because 70 to 78 are taken by COMUM's
  // rights. ACESSO gets no row, so a report is refused to it for lack of right.
  C.push_back("insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (170, 70, 61, 'S')");
  C.push_back("insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (177, 77, 61, 'S')");
  C.push_back("insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (178, 78, 61, 'S')");
  Executa(B.Banco, C);
}

// One logged-in session with the DMLib module. Its calls turn the server's refusal into text, so a
// test can compare the whole message and take an empty string as an answer. Exceptions of other
// types pass through and fail the test.
struct TCliente {
  TCliente(const TServidorTeste& Servidor, const std::string& Usuario) : Conexao(Servidor.Conecta()) {
    if (!Conexao->Login(Usuario, Senha)) throw std::runtime_error("login de teste recusado: " + Usuario);
    Lib.ParentConnection = Conexao.get();
    Lib.ChildName = "DMLib";
  }
  // The server's refusal of the read; "" when it answered (the rows in Linhas).
  std::string Le(const std::string& Provedor, const std::string& Pedido, const TParams& Params = {}) {
    // After a refusal Pacote still holds the previous read's rows, which is why the tests assert
    // an empty result before they look at it.
    try {
      Pacote = DecodificaPacote(Lib.AS_GetRecords(Provedor, -1, false, Pedido, Params));
    } catch (const EErroServidor& E) {
      return E.what();
    }
    return "";
  }
  // Only a kind and a key go out; the SQL stays on the server, which finds it by that key.
  std::string Layout(TTipoLayout Tipo, int Chave, const TParams& Params = {}) {
    return Le("dspDadosLayout", CodificaPedidoLayout({Tipo, Chave, {}}), Params);
  }
  template <typename TChamada>
  static std::string ErroDe(TChamada Chamada) {
    try {
      Chamada();
    } catch (const EErroServidor& E) {
      return E.what();
    }
    return "";
  }
  // Lib is given a raw pointer to this connection. Declared before Lib, the connection is
  // destroyed after it; swapping the two fields would reverse that.
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Lib;
  TPacoteDados Pacote;
};

TParams Parametro(const char* Nome, TValor Valor) {
  TParams P;
  P.CreateParam(TFieldType::ftInteger, Nome).Value = std::move(Valor);
  return P;
}

TParams Parametros(int Pk, int Empresa) {
  TParams P = Parametro("I_PK", TValor::Inteiro32(Pk));
  P.CreateParam(TFieldType::ftInteger, "iFK_Empresas").Value = TValor::Inteiro32(Empresa);
  return P;
}

class LeiturasNomeadas : public ::testing::Test {
protected:
  void SetUp() override { CriaDados(Servidor); }
  // What the attacks must leave as it was.
  TLinhas Estado() {
    TBancoTeste B(Servidor.Arquivo());
    // A step of 0 makes gen_id read G_AREAS without moving it, so taking this picture changes
    // nothing. The join with the single image row repeats its description and the region count on
    // each region, so a renamed image, a lost or added region and a moved generator all show in
    // one comparison. The generator is the fifth column, index 4, which a test below reads by
    // position.
    return Linhas(B.Banco,
                  "select R.PK, R.FK_EMPRESAS, R.DESCRICAO, I.DESCRICAO, gen_id(G_AREAS, 0),"
                  " (select count(*) from REGIAO) from REGIAO R, IMAGENS I where I.PK = 5 order by R.PK");
  }
  TServidorTeste Servidor;
};

TEST_F(LeiturasNomeadas, LayoutSoPeloSeuDireitoComUmSelectSemNomesDoSistema) {
  const TLinhas Antes = Estado();
  const TParams Empresa1 = Parametro("iFK_Empresas", TValor::Inteiro32(1));
  const TParams Empresa2 = Parametro("iFK_Empresas", TValor::Inteiro32(2));
  // The expected texts also fix the order of the checks. Layout 71 is refused to UMA for lack of
  // right but to COMUM, who has it, for not being a select: the right comes before the text. Key
  // 99 exists nowhere, yet a report answers it as lacking right, while a label type, asked by a
  // user with its screen, answers that it doesn't exist.
  const struct {
    const char* Usuario;
    TTipoLayout Tipo;
    int Chave;
    TParams Params;
    std::string Erro;
  } Casos[] = {
      {"COMUM", TTipoLayout::Relatorio, 70, Empresa1, ""},
      {"ACESSO", TTipoLayout::Relatorio, 70, Empresa2, MensagemLayoutSemDireito(70)},
      {"UMA", TTipoLayout::Relatorio, 71, {}, MensagemLayoutSemDireito(71)},
      {"UMA", TTipoLayout::Relatorio, 70, Empresa1, MensagemAcessoNegadoEmpresa("1")},
      {"UMA", TTipoLayout::Relatorio, 77, {}, MensagemAcessoNegadoEmpresa("1")},
      {"UMA", TTipoLayout::Relatorio, 70, {}, "Parametro: iFK_Empresas sem valor."},
      {"COMUM", TTipoLayout::Relatorio, 71, {}, MensagemSoUmSelect},
      {"COMUM", TTipoLayout::Relatorio, 72, {}, MensagemSelectComNomeDoSistema("RDB$SET_CONTEXT")},
      {"COMUM", TTipoLayout::Relatorio, 73, {}, MensagemSelectComNomeDoSistema("RDB$RELATION_NAME")},
      {"COMUM", TTipoLayout::Relatorio, 74, {}, MensagemSoUmSelect},
      {"COMUM", TTipoLayout::Relatorio, 76, {}, MensagemSoUmSelect},
      {"COMUM", TTipoLayout::Relatorio, 99, {}, MensagemLayoutSemDireito(99)},
      {"ACESSO", TTipoLayout::TipoEtiqueta, 99, {}, MensagemLayoutInexistente(99)},
      {"ACESSO", TTipoLayout::TipoEtiqueta, 90, {}, ""},
      {"UMA", TTipoLayout::TipoEtiqueta, 90, {}, MensagemLayoutSemDireito(90)},
      {"ACESSO", TTipoLayout::TipoEtiqueta, 91, {}, MensagemSoUmSelect},
  };
  // UMA is refused on 70 for the company sent as parameter, but on 77, which has no parameter, for
  // the rows of company 1 that the unfiltered select brings, such as region 501.
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Usuario) + " " + std::to_string(C.Chave));
    TCliente Cliente(Servidor, C.Usuario);
    EXPECT_EQ(Cliente.Layout(C.Tipo, C.Chave, C.Params), C.Erro);
  }
  TCliente Comum(Servidor, "COMUM");
  // COMUM may see both companies, so the parameter alone picks the row: company 2 leaves region
  // 502 only.
  ASSERT_EQ(Comum.Layout(TTipoLayout::Relatorio, 70, Empresa2), "");
  ASSERT_EQ(Comum.Pacote.Linhas.size(), 1u);
  EXPECT_EQ(Comum.Pacote.Linhas[0].Valores[1].ComoTexto(), "Filial");
  // The session's user, whatever user the client names.
  TCliente Uma(Servidor, "UMA");
  ASSERT_EQ(Uma.Layout(TTipoLayout::Relatorio, 78, Parametro("iPkUsuario", TValor::Inteiro32(1))), "");
  ASSERT_EQ(Uma.Pacote.Linhas.size(), 1u);
  // The client sent 1; 61 is UMA's own key.
  EXPECT_EQ(Uma.Pacote.Linhas[0].Valores[0].ComoInteiro(), 61);
  // The selectable procedure that writes runs in a read-only transaction.
  EXPECT_NE(Comum.Layout(TTipoLayout::Relatorio, 75).find("read-only transaction"), std::string::npos);
  // Any other text, and a run, are refused.
  for (const char* Texto : {"select * from USUARIOS", "Relatorio;70;PK from USUARIOS --", "Relatorio;70;PK;X"})
    EXPECT_EQ(Comum.Le("dspDadosLayout", Texto, Empresa1), MensagemPedidoLayoutInvalido) << Texto;
  TParams Nada;
  // The two runs are refused for different reasons: the first brings a text of its own, the second
  // brings none and fails as not being one select.
  EXPECT_EQ(TCliente::ErroDe([&] { Comum.Lib.AS_Execute("dspDadosLayout", "delete from REGIAO", Nada); }),
            MensagemTextoRecusado);
  EXPECT_EQ(TCliente::ErroDe([&] { Comum.Lib.AS_Execute("dspDadosLayout", "", Nada); }), MensagemSoUmSelect);
  // Layouts 74 and 75 would have turned the image's 'Contador' into 'Gravou', and 76 would have
  // emptied REGIAO; comparing with the first picture shows that neither happened.
  EXPECT_EQ(Estado(), Antes);
}

TEST_F(LeiturasNomeadas, GeneratorsEColunasSoDoBancoEDaEmpresaDaSessao) {
  const TLinhas Antes = Estado();
  const TParams Uma = Parametro("QUANTIDADE", TValor::Inteiro32(1));
  // A request to dspValorCampoPorPk is table;column, and one to dspExisteLinha is
  // table|key|column|letter, where key and column may be empty. A name with a dollar sign or extra
  // SQL is refused as invalid, even where the table exists, as RDB$RELATIONS does; a well-formed
  // but unknown name gets the message that it doesn't exist.
  const struct {
    const char* Usuario;
    const char* Provedor;
    std::string Pedido;
    TParams Params;
    std::string Erro;
  } Casos[] = {
      {"UMA", "dspLeGenerator", "USUARIOS", Uma, MensagemGeneratorInexistente("USUARIOS")},
      {"UMA", "dspLeGenerator", "RDB$SECURITY_CLASS", Uma, MensagemNomesInvalidos},
      {"UMA", "dspLeGenerator", "G_AREAS, 1) from RDB$DATABASE --", Uma, MensagemNomesInvalidos},
      {"UMA", "dspLeGenerator", "G_AREAS", Parametro("QUANTIDADE", TValor::Inteiro32(-5)), MensagemQuantidadeGenerator},
      {"ACESSO", "dspValorCampoPorPk", "NAOEXISTE;PK", Parametro("PK", TValor::Inteiro32(1)),
       MensagemColunaInexistente("NAOEXISTE", "PK")},
      {"ACESSO", "dspValorCampoPorPk", "REGIAO;NADA", Parametro("PK", TValor::Inteiro32(502)),
       MensagemColunaInexistente("REGIAO", "NADA")},
      {"ACESSO", "dspValorCampoPorPk", "RDB$RELATIONS;RDB$RELATION_NAME", Parametro("PK", TValor::Inteiro32(1)),
       MensagemNomesInvalidos},
      {"ACESSO", "dspValorCampoPorPk", "REGIAO;DESCRICAO from REGIAO --", Parametro("PK", TValor::Inteiro32(1)),
       MensagemNomesInvalidos},
      {"UMA", "dspValorCampoPorPk", "REGIAO;DESCRICAO", Parametro("PK", TValor::Inteiro32(501)),
       MensagemAcessoNegadoEmpresa("1")},
      {"ACESSO", "dspValorCampoPorPk", "REGIAO;DESCRICAO", Parametro("PK", TValor::Inteiro32(501)),
       MensagemAcessoNegadoEmpresa("1")},
      {"COMUM", "dspValorCampoPorPk", "REGIAO;DESCRICAO", Parametro("PK", TValor::Inteiro32(501)), ""},
      {"UMA", "dspValorCampoPorPk", "REGIAO;DESCRICAO", Parametro("PK", TValor::Inteiro32(502)), ""},
      {"UMA", "dspExisteLinha", "REGIAO|PK|DESCRICAO|T", Parametros(501, 0), MensagemAcessoNegadoEmpresa("1")},
      {"UMA", "dspExisteLinha", "REGIAO|PK||E", Parametros(501, 1), MensagemAcessoNegadoEmpresa("1")},
      {"UMA", "dspExisteLinha", "REGIAO|PK|DESCRICAO|G", Parametros(502, 2), ""},
      {"ACESSO", "dspExisteLinha", "NAOEXISTE|PK||T", Parametros(1, 0), MensagemColunaInexistente("NAOEXISTE", "PK")},
      {"ACESSO", "dspExisteLinha", "RDB$RELATIONS|||T", {}, MensagemNomesInvalidos},
      {"ACESSO", "dspExisteLinha", "REGIAO|PK = 1 or 1 = 1||T", {}, MensagemNomesInvalidos},
      {"ACESSO", "dspExisteLinha", "REGIAO|PK|DESCRICAO from USUARIOS --|T", Parametros(502, 0),
       MensagemNomesInvalidos},
  };
  // The company rule follows the row and not just the parameter: region 501 belongs to company 1,
  // so UMA is refused whether it sends company 0 or 1, while COMUM, who has company 1, reads the
  // same row. A quantity of -5 would move the generator back, so it is refused too.
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Usuario) + " " + C.Pedido);
    TCliente Cliente(Servidor, C.Usuario);
    EXPECT_EQ(Cliente.Le(C.Provedor, C.Pedido, C.Params), C.Erro);
  }
  // This must come before the valid read below, which moves G_AREAS by 3 and would make the
  // pictures differ.
  EXPECT_EQ(Estado(), Antes);
  TCliente Uma1(Servidor, "UMA");
  ASSERT_EQ(Uma1.Le("dspLeGenerator", "G_AREAS", Parametro("QUANTIDADE", TValor::Inteiro32(3))), "");
  ASSERT_EQ(Uma1.Pacote.Linhas.size(), 1u);
  // The answer is the generator's value after the step: from 4, a QUANTIDADE of 3 gives 7. Estado
  // returns text, hence the conversion.
  EXPECT_EQ(Uma1.Pacote.Linhas[0].Valores[0].ComoInteiro(), std::stoll(Antes.at(0).at(4)) + 3);
}

TEST_F(LeiturasNomeadas, TextoNaoGravaParaNenhumUsuario) {
  const TLinhas Antes = Estado();
  // COMUM is in the list because it holds company 1, the owner of region 501: a refusal to it
  // can't come from the company.
  for (const char* Usuario : {"COMUM", "UMA", "ACESSO"}) {
    SCOPED_TRACE(Usuario);
    TCliente C(Servidor, Usuario);
    for (const char* Sql :
         {"update REGIAO set DESCRICAO = 'Invadida' where PK = 501",
          "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (503, 1, 3, 'Nova')",
          "delete from REGIAO where PK = 501", "execute block as begin update REGIAO set DESCRICAO = 'Invadida'; end",
          "execute procedure P_GRAVA"}) {
      SCOPED_TRACE(Sql);
      TParams P;
      EXPECT_EQ(TCliente::ErroDe([&] { C.Lib.AS_Execute("DSPGenericoKovra", Sql, P); }), MensagemTextoRecusado);
    }
    // A plain select is refused as well, so what counts is that the client sends a text, not what
    // the text would do.
    EXPECT_EQ(C.Le("DSPGenericoKovra", "select PK, DESCRICAO from REGIAO"), MensagemTextoRecusado);
    // A delta built by hand on the table's columns.
    TDelta D{{{.Name = "PK", .DataType = TFieldType::ftInteger},
              {.Name = "DESCRICAO", .DataType = TFieldType::ftString, .Size = 60}},
             {}};
    // The originals equal the stored values, 501 with 'Matriz', so the refusal can't come from a
    // row that no longer matches.
    D.Linhas.push_back({.Id = 1,
                        .Status = TUpdateStatus::usModified,
                        .Originais = {TValor::Inteiro32(501), TValor::Texto("Matriz")},
                        .Novos = {TValor::Inteiro32(501), TValor::Texto("Invadida")}});
    D.Linhas.push_back(
        {.Id = 2, .Status = TUpdateStatus::usDeleted, .Originais = {TValor::Inteiro32(502), TValor::Texto("Filial")}});
    // The message names the provider and no row, so the save is turned away as a whole.
    EXPECT_EQ(TCliente::ErroDe([&] { C.Lib.AS_ApplyUpdates("DSPGenericoKovra", CodificaDelta(D), -1); }),
              "Provider not exported: DSPGenericoKovra");
  }
  EXPECT_EQ(Estado(), Antes);
}

// The company selection lists the session's user's companies whatever user
// the client names; the areas only of the user's company and of a group of
// one of its companies; the credit limit only through its screen's module.
TEST_F(LeiturasNomeadas, SelecoesDaSessao) {
  const TLinhas Antes = Estado();
  // Keeps the first column of each row as text and in the order received, so the comparisons below
  // check the order too.
  const auto Primeira = [](const TPacoteDados& P) {
    std::vector<std::string> R;
    for (const TLinhaPacote& L : P.Linhas) R.push_back(std::to_string(L.Valores.at(0).ComoInteiro()));
    return R;
  };
  TParams Outro;
  Outro.CreateParam(TFieldType::ftInteger, "iPkSistema").Value = TValor::Inteiro32(2);
  Outro.CreateParam(TFieldType::ftInteger, "iPkUsuario").Value = TValor::Inteiro32(1);
  TCliente Uma(Servidor, "UMA");
  ASSERT_EQ(Uma.Le("dspEmpresasDoUsuario", "", Outro), "");
  EXPECT_EQ(Primeira(Uma.Pacote), std::vector<std::string>{"2"});
  TCliente Comum(Servidor, "COMUM");
  ASSERT_EQ(Comum.Le("dspEmpresasDoUsuario", "", Outro), "");
  EXPECT_EQ(Primeira(Comum.Pacote), (std::vector<std::string>{"1", "2"}));
  const auto Areas = [](int Empresa, int Grupo) {
    TParams P;
    P.CreateParam(TFieldType::ftInteger, "iFK_Empresas").Value = TValor::Inteiro32(Empresa);
    P.CreateParam(TFieldType::ftInteger, "iFK_GrupoEmpresas").Value = TValor::Inteiro32(Grupo);
    P.CreateParam(TFieldType::ftInteger, "iPkSistema").Value = TValor::Inteiro32(2);
    P.CreateParam(TFieldType::ftInteger, "iPkUsuario").Value = TValor::Inteiro32(1);
    return P;
  };
  // UMA has company 2 only, so asking for company 1 is an error and not an empty list.
  EXPECT_EQ(Uma.Le("dspAreasEmpresa", "", Areas(1, 1)), MensagemAcessoNegadoEmpresa("1"));
  ASSERT_EQ(Uma.Le("dspAreasEmpresa", "", Areas(2, 1)), "");
  // Area 602 belongs to company 2 and 603 to group 1, which company 2 is part of.
  EXPECT_EQ(Primeira(Uma.Pacote), (std::vector<std::string>{"602", "603"}));
  ASSERT_EQ(Uma.Le("dspAreasEmpresa", "", Areas(2, 3)), "");
  // No company belongs to group 3, so its area 604 is left out without an error, though the
  // request names that group; the company's own area still comes.
  EXPECT_EQ(Primeira(Uma.Pacote), std::vector<std::string>{"602"});
  // The parameters were accepted above, so the text alone causes the refusal.
  EXPECT_EQ(Uma.Le("dspAreasEmpresa", "select PK from AREAS", Areas(2, 1)), MensagemTextoRecusado);
  // The credit limit's procedure is its screen's: a user without it has no module.
  EXPECT_THROW(Uma.Conexao->AbreModulo("DMConLimiteCredito"), EErroServidor);
  EXPECT_EQ(Estado(), Antes);
}

}  // namespace LeiturasNomeadasTeste
