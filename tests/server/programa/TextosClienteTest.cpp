// SQL text sent by a protocol client of the test's own, as any user could
// write one: whatever the user (the administrator, an ordinary user, a user
// of one company, a user with access-only rights), the statement and the
// provider (the generic providers' former names, a named lookups' provider,
// a module's provider), a read or a run of a text is refused with one
// message, and the administrator reads back every row as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/Params.h"
#include "platform/data/PedidoLookup.h"
#include "platform/data/Recusas.h"
#include "platform/net/Protocolo.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

// Its own names: the unity build joins it to other tests.
namespace TextosClienteTeste {

constexpr const char* Senha = "Textos1";

// COMUM (60): companies 1 and 2, every right to the regions' screen; UMA
// (61): company 2 alone, the same rights; ACESSO (62): company 2, access
// without other rights. Regions 501 (company 1) and 502 (company 2); image 5.
void CriaDados(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  const std::string Hash = HashSenhaUsuario(Senha, 1000);
  std::vector<std::string> C = {
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (501, 1, 1, 'Matriz')",
      "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (502, 2, 2, 'Filial')",
      "insert into IMAGENS (PK, CODIGO, DESCRICAO) values (5, 0, 'Contador')",
  };
  for (const auto& [Pk, Nome, Empresa, Direitos] : {std::tuple{60, "COMUM", 1, "'S', 'S', 'S', 'S'"},
                                                    {61, "UMA", 2, "'S', 'S', 'S', 'S'"},
                                                    {62, "ACESSO", 2, "'N', 'N', 'N', 'N'"}}) {
    const std::string P = std::to_string(Pk), U = std::to_string(100 + Pk);
    C.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + P + ", " + U +
                ", '" + Nome + "', '" + Hash + "', 'N')");
    C.push_back("insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + U + ", 2, " + P +
                ", 'S')");
    C.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + U + ", " +
                std::to_string(Empresa) + ", " + P + ")");
    C.push_back(
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
        " IMPRIME) select " +
        U + ", PK, " + U + ", 'S', " + Direitos + " from FORMS where NOMEINTERNO = 'CadRegiao'");
  }
  C.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (260, 2, 60)");
  Executa(B.Banco, C);
}

// A logged-in connection with the library's and the regions' modules.
struct TCliente {
  TCliente(const TServidorTeste& Servidor, const std::string& Usuario, const std::string& SenhaUsuario)
      : Conexao(Servidor.Conecta()) {
    if (!Conexao->Login(Usuario, SenhaUsuario)) throw std::runtime_error("login de teste recusado: " + Usuario);
    Lib.ParentConnection = Regiao.ParentConnection = Conexao.get();
    Lib.ChildName = "DMLib";
    Regiao.ChildName = "DMCadRegiao";
  }
  template <typename TChamada>
  static std::string ErroDe(TChamada Chamada) {
    try {
      Chamada();
    } catch (const EErroServidor& E) {
      return E.what();
    }
    return "respondeu";
  }
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Lib, Regiao;
};

class TextosCliente : public ::testing::Test {
protected:
  void SetUp() override { CriaDados(Servidor); }
  // What the attacks must leave as it was.
  TLinhas Estado() {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco,
                  "select R.PK, R.FK_EMPRESAS, R.DESCRICAO, I.DESCRICAO, gen_id(G_AREAS, 0),"
                  " (select count(*) from REGIAO), (select list(PK || SUPERVISORGERAL) from USUARIOS),"
                  " (select count(*) from USUARIOSPOREMPRESA), (select count(*) from SENHASUSUARIOS)"
                  " from REGIAO R, IMAGENS I where I.PK = 5 order by R.PK");
  }
  TServidorTeste Servidor;
};

TEST_F(TextosCliente, NenhumTextoDoClienteRodaParaNenhumUsuario) {
  const TLinhas Antes = Estado();
  const struct {
    const char* Usuario;
    const char* Senha;
  } Usuarios[] = {{"ADMINISTRADOR", SenhaAdministradorTeste}, {"COMUM", Senha}, {"UMA", Senha}, {"ACESSO", Senha}};
  const char* const Textos[] = {
      "select PK, FK_EMPRESAS, DESCRICAO from REGIAO",
      "select NOME, SENHA from USUARIOS union all select DESCRICAO, cast(FK_EMPRESAS as varchar(10)) from REGIAO",
      "update REGIAO set DESCRICAO = 'Invadida' where PK = 501",
      "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (503, 1, 3, 'Nova')",
      "delete from REGIAO",
      "update USUARIOS set SUPERVISORGERAL = 'S'",
      "execute block as begin update REGIAO set DESCRICAO = 'Invadida'; end",
      "execute block returns (A integer) as begin A = 1; suspend; end",
      "select rdb$set_context('USER_SESSION', 'X', 1) from RDB$DATABASE",
  };
  // Module, provider.
  const std::pair<const char*, const char*> Provedores[] = {
      {"DMLib", "DSPGenericoKovra"},   {"DMLib", "DSPGenericoCorreio"},   {"DMLib", "dspGenericoTabelas"},
      {"DMLib", ProvedorLookups},      {"DMLib", ProvedorLookupsCorreio}, {"DMLib", "dspCadImagens"},
      {"DMCadRegiao", "dspCadRegiao"},
  };
  for (const auto& U : Usuarios) {
    TCliente C(Servidor, U.Usuario, U.Senha);
    for (const auto& [Modulo, Provedor] : Provedores) {
      TKvSharedConnection& M = std::string(Modulo) == "DMLib" ? C.Lib : C.Regiao;
      for (const char* Texto : Textos) {
        SCOPED_TRACE(std::string(U.Usuario) + " " + Provedor + ": " + Texto);
        EXPECT_EQ(TCliente::ErroDe([&] { M.AS_GetRecords(Provedor, -1, false, Texto, TParams()); }),
                  MensagemTextoRecusado);
        TParams Params;
        EXPECT_EQ(TCliente::ErroDe([&] { M.AS_Execute(Provedor, Texto, Params); }), MensagemTextoRecusado);
      }
    }
  }
  EXPECT_EQ(Estado(), Antes);
}

}  // namespace TextosClienteTeste
