// The searches of a client of one's own over TCP: the form's own provider
// builds them from its query, so a request that names what the query does
// not list, carries SQL in its expression or order, or reaches another
// company is refused with its reason, and nothing is read.
#include <gtest/gtest.h>

#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Params.h"
#include "platform/data/Recusas.h"
#include "platform/net/Protocolo.h"
#include "platform/net/SocketConnection.h"
#include "server/core/DefinicaoModulo.h"
#include "server/core/PesquisaServidor.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Shared by the stored hash and the login in SetUp, which must agree.
constexpr const char* SenhaPesquisa = "Pesquisa1";

// PESQUISA (45) may use system 2, company 2 and the regions' form; company
// 2 shares group 1 with company 1; region 501 is company 1's (in group 1),
// 502 and 503 company 2's.
void CriaUsuarioPesquisa(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  // No row links the user to company 1. The company refusals tested below rest on that, so
  // granting it here would make those cases fail.
  Executa(
      B.Banco,
      {
          "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (45, 145, 'PESQUISA', '" +
              HashSenhaUsuario(SenhaPesquisa, 1000) + "', 'N')",
          "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (145, 2, 45, 'S')",
          "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
          "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (145, 2, 45)",
          "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
          " select 145, PK, 145, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadRegiao'",
          "insert into REGIAO (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO) values (501, 1, 1, 1, 'Matriz')",
          "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (502, 2, 2, 'Filial')",
          "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (503, 2, 3, 'Filial Norte')",
      });
}

// The region provider's parameters in the company scope, every row, with
// the filter's value when there is one.
TParams ParamsPesquisa(int Empresa, int Grupo, const char* Filtro = nullptr) {
  TParams P;
  P.CreateParam(TFieldType::ftInteger, "FK_Empresas").Value = TValor::Inteiro32(Empresa);
  P.CreateParam(TFieldType::ftInteger, "FK_GrupoEmpresas").Value = TValor::Inteiro32(Grupo);
  P.CreateParam(TFieldType::ftInteger, "TipoSelect").Value = TValor::Inteiro32(4);
  P.CreateParam(TFieldType::ftInteger, "Pk").Value = TValor::Inteiro32(0);
  // The parameter is created only when a value is given. Its number pairs it with [Filtro01] in
  // the expression, which stands for the first Filtro line of the request.
  if (Filtro) P.CreateParam(TFieldType::ftString, "PesquisaFiltro01").Value = TValor::Texto(Filtro);
  return P;
}

std::vector<int64_t> ChavesDoPacote(const std::string& Pacote) {
  const TPacoteDados D = DecodificaPacote(Pacote);
  std::vector<int64_t> R;
  // The key is taken from the first column whatever fields the search asked for, and the order of
  // the rows is kept, so the expected lists must be in the server's order.
  for (const TLinhaPacote& L : D.Linhas) R.push_back(L.Valores.at(0).ComoInteiro());
  return R;
}

class PesquisaServidor : public ::testing::Test {
protected:
  void SetUp() override {
    // The user must be in the database before the login, which is why the connection is opened
    // here and not in the member's initialiser.
    CriaUsuarioPesquisa(Servidor);
    Conexao = Servidor.Conecta();
    // A failed login ends the set-up at once, and the test body does not run with a session that
    // has no user.
    ASSERT_TRUE(Conexao->Login("PESQUISA", SenhaPesquisa));
    Regioes.ParentConnection = Conexao.get();
    Regioes.ChildName = "DMCadRegiao";
  }
  // The error of the read; empty when it answered (Chaves holds its keys).
  std::string Le(const std::string& Provedor, const std::string& Comando, const TParams& P) {
    // Cleared first, so after a refusal the list is empty instead of still holding the keys of the
    // previous case; the refusal test checks exactly that.
    Lidas.clear();
    try {
      // The keys of an answered read go to Lidas. An exception that is not EErroServidor is not
      // caught, so it fails the test instead of passing for a refusal.
      Lidas = ChavesDoPacote(Regioes.AS_GetRecords(Provedor, -1, false, Comando, P));
    } catch (const EErroServidor& E) {
      return E.what();
    }
    return {};
  }

  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Regioes;
  std::vector<int64_t> Lidas;
};

// A search request is text: this first line, then one Name=Value per line. Text without it is
// treated as a plain command, as the last case of the refusals shows.
const std::string InicioPedido = "KvPesquisa 1\n";
// Left without its Expressao line, which each case appends. It is built from InicioPedido, so it
// must stay below it: constants of one file are initialised in the order they are written.
const std::string PesquisaFilial = InicioPedido + "Tipo=Pesquisa\nCampos=CODREGIAO,DESCRICAO\nFiltro=DESCRICAO;1;S\n";

TEST_F(PesquisaServidor, OsNomesDaConsultaAtendem) {
  // With company 2 and group 0 only regions 502 and 503 are in reach. "FILIAL N%" finds "Filial
  // Norte" (503) in spite of the case, and its negation leaves 502. MaiorChave=502 excludes 502
  // itself, giving 503. The descending extreme compares CODREGIAO, 3 against 2, and answers 503
  // alone.
  const struct {
    const char* Caso;
    std::string Comando;
    TParams Params;
    std::vector<int64_t> Chaves;
  } Casos[] = {
      {"a pesquisa", PesquisaFilial + "Expressao=[Filtro01]\n", ParamsPesquisa(2, 0, "FILIAL N%"), {503}},
      {"a pesquisa negada", PesquisaFilial + "Expressao=not ([Filtro01])\n", ParamsPesquisa(2, 0, "FILIAL N%"), {502}},
      {"a lista de chaves",
       InicioPedido + "Tipo=Lista\nCampos=CODREGIAO,R.Observacao\n",
       ParamsPesquisa(2, 0),
       {502, 503}},
      {"a lista depois da chave", InicioPedido + "Tipo=Lista\nMaiorChave=502\n", ParamsPesquisa(2, 0), {503}},
      {"a última chave pelo código",
       InicioPedido + "Tipo=Extremo\nOrdem=CODREGIAO\nDecrescente=S\n",
       ParamsPesquisa(2, 0),
       {503}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The empty text is checked before the keys, so a refused case shows the server's reason and
    // not just a missing list.
    EXPECT_EQ(Le("dspCadRegiao", C.Comando, C.Params), "");
    EXPECT_EQ(Lidas, C.Chaves);
  }
  // The entries the dialog asks for, by expression or name, with the listed names.
  const TPacoteDados Campos = DecodificaPacote(Regioes.AS_GetRecords(
      "dspCadRegiao", -1, false, InicioPedido + "Tipo=Campos\nCampos=R.Descricao,CodRegiao,SENHA\n", TParams()));
  // Three names are asked and two come back: SENHA is not in the query and is left out here, while
  // a search that asks for it is refused. The size is asserted because the rows are indexed next.
  ASSERT_EQ(Campos.Linhas.size(), 2u);
  // The entries keep the order of the request, and the name answered is the listed one:
  // R.Descricao comes back as DESCRICAO.
  EXPECT_EQ(Campos.Linhas[0].Valores[1], TValor::Texto("DESCRICAO"));
  EXPECT_EQ(Campos.Linhas[1].Valores[1], TValor::Texto("CODREGIAO"));
}

TEST_F(PesquisaServidor, PedidoForaDaConsultaOuComSqlEhRecusado) {
  const std::string Empresa1 = MensagemAcessoNegadoEmpresa("1");
  // Shared by the six cases whose expression goes beyond its grammar: added SQL, a semicolon,
  // either kind of comment, a stray word, or [Filtro02] when only one filter was sent.
  const std::string Expressao = "Pesquisa recusada: a expressão dos filtros.";
  // Most cases take a request that would be served and spoil one thing in it. In the two group
  // cases the company parameter is 2, which the user may use, but group 1 brings in region 501 of
  // company 1; the read is refused for that row, even when the search does not list the company
  // column.
  const struct {
    const char* Caso;
    std::string Provedor, Comando;
    TParams Params;
    std::string Erro;
  } Casos[] = {
      {"um campo fora da consulta", "dspCadRegiao", InicioPedido + "Tipo=Pesquisa\nCampos=SENHA\n",
       ParamsPesquisa(2, 0), "Pesquisa recusada: o campo SENHA não está na consulta."},
      {"um select como campo", "dspCadRegiao", InicioPedido + "Tipo=Lista\nCampos=(select SENHA from USUARIOS)\n",
       ParamsPesquisa(2, 0), "Pesquisa recusada: o nome \"(select SENHA from USUARIOS)\" em Campos."},
      {"um filtro fora da consulta", "dspCadRegiao",
       InicioPedido + "Tipo=Pesquisa\nFiltro=SENHA;0;S\nExpressao=[Filtro01]\n", ParamsPesquisa(2, 0, "X"),
       "Pesquisa recusada: o campo SENHA não está na consulta."},
      {"1=1 union select na expressão", "dspCadRegiao",
       PesquisaFilial + "Expressao=[Filtro01] or 1=1 union select PK from USUARIOS\n", ParamsPesquisa(2, 0, "F%"),
       Expressao},
      {"um ponto e vírgula", "dspCadRegiao", PesquisaFilial + "Expressao=[Filtro01]; delete from REGIAO\n",
       ParamsPesquisa(2, 0, "F%"), Expressao},
      {"um comentário", "dspCadRegiao", PesquisaFilial + "Expressao=[Filtro01] /* x */\n", ParamsPesquisa(2, 0, "F%"),
       Expressao},
      {"um comentário de linha", "dspCadRegiao", PesquisaFilial + "Expressao=[Filtro01] -- x\n",
       ParamsPesquisa(2, 0, "F%"), Expressao},
      {"palavras fora da gramática", "dspCadRegiao", PesquisaFilial + "Expressao=[Filtro01] or union\n",
       ParamsPesquisa(2, 0, "F%"), Expressao},
      {"um filtro que não existe", "dspCadRegiao", PesquisaFilial + "Expressao=[Filtro01] or [Filtro02]\n",
       ParamsPesquisa(2, 0, "F%"), Expressao},
      {"uma ordem fora da consulta", "dspCadRegiao", InicioPedido + "Tipo=Extremo\nOrdem=SENHA\n", ParamsPesquisa(2, 0),
       "Pesquisa recusada: a ordem SENHA não está na consulta."},
      {"uma ordem com SQL", "dspCadRegiao", InicioPedido + "Tipo=Extremo\nOrdem=R.Pk desc\n", ParamsPesquisa(2, 0),
       "Pesquisa recusada: o nome \"R.Pk desc\" em Ordem."},
      {"um campo do usuário que não existe", "dspCadRegiao",
       InicioPedido + "Tipo=Pesquisa\nExtras=SENHA\nFinalidade=1\n", ParamsPesquisa(2, 0),
       "Pesquisa recusada: o campo do usuário SENHA não existe."},
      {"uma chave desconhecida", "dspCadRegiao", InicioPedido + "Tipo=Pesquisa\nSql=select 1 from RDB$DATABASE\n",
       ParamsPesquisa(2, 0), "Pesquisa recusada: a chave Sql."},
      {"o limite da chave na pesquisa", "dspCadRegiao", InicioPedido + "Tipo=Pesquisa\nMaiorChave=0\n",
       ParamsPesquisa(2, 0), "Pesquisa recusada: o limite da chave só vale para a lista."},
      {"a empresa 1 no parâmetro da pesquisa", "dspCadRegiao", PesquisaFilial + "Expressao=[Filtro01]\n",
       ParamsPesquisa(1, 0, "M%"), Empresa1},
      {"a empresa 1 no parâmetro da lista", "dspCadRegiao", InicioPedido + "Tipo=Lista\n", ParamsPesquisa(1, 0),
       Empresa1},
      {"a empresa 1 no parâmetro do extremo", "dspCadRegiao", InicioPedido + "Tipo=Extremo\n", ParamsPesquisa(1, 0),
       Empresa1},
      {"a linha da empresa 1 pelo grupo", "dspCadRegiao", InicioPedido + "Tipo=Lista\n", ParamsPesquisa(2, 1),
       Empresa1},
      {"a linha da empresa 1 pelo grupo, sem a coluna", "dspCadRegiao", PesquisaFilial + "Expressao=[Filtro01]\n",
       ParamsPesquisa(2, 1, "MATRIZ"), Empresa1},
      {"o texto do select no provedor", "dspCadRegiao", "select PK, SENHA from USUARIOS", ParamsPesquisa(2, 0),
       MensagemTextoRecusado},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The whole message is compared, so a request refused for a different reason than the one
    // under test also fails.
    EXPECT_EQ(Le(C.Provedor, C.Comando, C.Params), C.Erro);
    EXPECT_TRUE(Lidas.empty());
  }
  // A name the library module has no provider of serves no search.
  TKvSharedConnection Lib;
  // A second module on the same session, needed because Le reads only through Regioes; the request
  // itself is well formed, so the provider's name is what gets refused.
  Lib.ParentConnection = Conexao.get();
  Lib.ChildName = "DMLib";
  try {
    Lib.AS_GetRecords("DSPGenericoKovra", -1, false, PesquisaFilial + "Expressao=[Filtro01]\n",
                      ParamsPesquisa(2, 0, "F%"));
    // Reached only if the call returns without throwing, which would mean that the search was
    // served.
    ADD_FAILURE() << "pesquisa num provedor que não há";
  } catch (const EErroServidor& E) {
    EXPECT_EQ(std::string(E.what()), MensagemPesquisaNaoAtendida("DSPGenericoKovra"));
  }
  TBancoTeste B(Servidor.Arquivo());
  // Read straight from the database after every case, one of which carried a delete: the three
  // regions must stand as they were inserted. PK > 500 leaves out any row this file did not
  // create.
  EXPECT_EQ(Linhas(B.Banco, "select PK, FK_EMPRESAS, DESCRICAO from REGIAO where PK > 500 order by PK"),
            (TLinhas{{"501", "1", "Matriz"}, {"502", "2", "Filial"}, {"503", "2", "Filial Norte"}}));
}

// A stored secret that a search names answers the providers' mask, even to the administrator.
TEST_F(PesquisaServidor, SegredoPesquisadoVemMascarado) {
  {
    TBancoTeste B(Servidor.Arquivo());
    // Update or insert works whether or not the database already has row 1. The block closes this
    // direct connection before the server is asked.
    Executa(B.Banco, {"update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILSENHA) values (1, 'Correio#2026')"});
  }
  // The fixture's connection is logged in as PESQUISA, so the administrator gets one of its own.
  std::unique_ptr<TKvSocketConnection> A = Servidor.Conecta();
  EntraComoAdministrador(*A);
  TKvSharedConnection Configuracao;
  Configuracao.ParentConnection = A.get();
  Configuracao.ChildName = "DMConfiguracaoLoja";
  const TPacoteDados Lido = DecodificaPacote(Configuracao.AS_GetRecords(
      "dspConfiguracaoCiomum", -1, false, InicioPedido + "Tipo=Pesquisa\nCampos=ENVIOEMAILSENHA\n", TParams()));
  ASSERT_EQ(Lido.Linhas.size(), 1u);
  // One field was asked for and two columns come back: the first holds the key, so the secret is
  // at index 1.
  ASSERT_EQ(Lido.Campos.size(), 2u);
  // The stored text was set above, so finding the mask here shows that the server replaced it and
  // that the column was not merely empty.
  EXPECT_EQ(Lido.Linhas[0].Valores[1], TValor::Texto(MascaraSegredo));
}

}  // namespace
