// The stored secrets through the server: no provider answers one in clear
// but the secrets' providers, which check the session's company and form;
// the mask keeps a secret on a save; the modules' database users write only
// their own tables; no command text reads a monitoring table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoLookup.h"
#include "platform/data/Recusas.h"
#include "platform/db/ErroBanco.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// A stored secret: its table, the row's condition, its clear value and the
// user whose own it is (0: a company's or the common one).
struct TSegredoTeste {
  std::string Tabela, Coluna, Onde, Claro;
  int Dono = 0;
};

// The rows that hold secrets: companies 1 and 2, the common row, the users.
const std::map<std::string, std::vector<std::pair<std::string, int>>> LinhasComSegredo = {
    {"CONFIGURACAOFATURAMENTO", {{"FK_EMPRESAS = 1", 0}, {"FK_EMPRESAS = 2", 0}}},
    {"CONFIGURACAOCOMUM", {{"PK = 1", 0}}},
    {"CAIXA", {{"FK_EMPRESAS = 1", 0}, {"FK_EMPRESAS = 2", 0}}},
    {"USUARIOS", {{"PK = 1", 1}, {"PK = 20", 20}, {"PK = 22", 22}}},
};

// NORMAL (20) may use system 2, company 2 and the outgoing invoices'
// screen; SEMTELA (22) the system and company 2 but no screen. Company 2
// exists beside company 1, each with its billing settings, and the common
// settings row.
void CriaUsuariosESegredos(const TServidorTeste& Servidor, std::vector<TSegredoTeste>& Segredos) {
  TBancoTeste B(Servidor.Arquivo());
  Executa(B.Banco, {
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (20, 120, 'NORMAL', '" +
          HashSenhaUsuario("Normal1", 1000) + "', 'N')",
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (22, 122, 'SEMTELA', '" +
          HashSenhaUsuario("Semtela1", 1000) + "', 'N')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (120, 2, 20, 'S')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (122, 2, 22, 'S')",
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (120, 2, 20)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (122, 2, 22)",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, CONSULTA, INCLUE, ALTERA, EXCLUE,"
      " IMPRIME) select 120, PK, 120, 'S', 'S', 'S', 'S', 'S', 'S' from FORMS"
      " where FK_SISTEMAS = 2 and NOMEINTERNO = 'ConNotasSaida'",
      "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (61, 1)",
      "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (62, 2)",
      "update or insert into CONFIGURACAOCOMUM (PK) values (1) matching (PK)",
      "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (61, 1, 1, 'CAIXA 1')",
      "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (62, 2, 1, 'CAIXA 2')",
  });
  const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
  std::vector<std::string> Comandos;
  for (const std::string& Nome : CatalogoModulos().Segredos()) {
    const size_t Ponto = Nome.find('.');
    const std::string Tabela = Nome.substr(0, Ponto), Coluna = Nome.substr(Ponto + 1);
    const auto Linhas = LinhasComSegredo.find(Tabela);
    if (Linhas == LinhasComSegredo.end()) {
      ADD_FAILURE() << "segredo sem linha de teste: " << Nome;
      continue;
    }
    for (const auto& [Onde, Dono] : Linhas->second) {
      TSegredoTeste S{Tabela, Coluna, Onde, "Claro-" + Coluna + "-" + std::to_string(Segredos.size()), Dono};
      Comandos.push_back("update " + Tabela + " set " + Coluna + " = '" + GravaSegredo(S.Claro, Chave) +
                         "' where " + Onde);
      Segredos.push_back(std::move(S));
    }
  }
  Executa(B.Banco, Comandos);
}

std::unique_ptr<TKvSocketConnection> EntraNoServidor(const TServidorTeste& Servidor, const std::string& Usuario,
                                           const std::string& Senha) {
  auto Conexao = Servidor.Conecta();
  if (!Conexao->Login(Usuario, Senha)) throw std::runtime_error("login de teste recusado: " + Usuario);
  return Conexao;
}

// A value for each parameter a provider takes: company 1 and key 1, "S".
void PreencheParametros(TParams& Params) {
  for (int I = 0; I < Params.Count(); ++I) {
    switch (Params[I].DataType) {
      case TFieldType::ftString:
      case TFieldType::ftMemo: Params[I].Value = TValor::Texto("S"); break;
      case TFieldType::ftDate:
      case TFieldType::ftDateTime: Params[I].Value = Data(2026, 1, 2); break;
      default: Params[I].Value = TValor::Inteiro32(1);
    }
  }
}

class SegredosServidor : public ::testing::Test {
protected:
  void SetUp() override { CriaUsuariosESegredos(Servidor, Segredos); }

  std::string Guardado(const TSegredoTeste& S) {
    TBancoTeste B(Servidor.Arquivo());
    const TLinhas L = Linhas(B.Banco, "select " + S.Coluna + " from " + S.Tabela + " where " + S.Onde);
    return L.at(0).at(0);
  }

  // Every answer of every provider the session reads, with no command text
  // and with selects of the secrets, scanned for the clear secrets that are
  // not its user's own.
  // MinimoLidos: how many reads its rights give at least.
  void NenhumEmClaro(TKvSocketConnection& Conexao, int PkUsuario, int MinimoLidos) {
    const TCatalogoModulos& Catalogo = CatalogoModulos();
    std::vector<std::string> Textos{""};
    for (const TSegredoTeste& S : Segredos) Textos.push_back("select " + S.Coluna + " from " + S.Tabela);
    int Lidos = 0;
    for (const TPropriedadeModulo& P : PropriedadesModulos()) {
      const DefinicaoModulo* Definicao = *P.Classe ? Catalogo.Procura(P.Classe) : nullptr;
      if (!Definicao) continue;
      TKvSharedConnection Modulo;
      Modulo.ParentConnection = &Conexao;
      Modulo.ChildName = P.Propriedade;
      std::vector<std::string> Provedores;
      try {
        Provedores = Modulo.GetProviderNames();
      } catch (const EErroServidor& E) {
        // A module outside the user's rights answers nothing else.
        EXPECT_EQ(E.what(), MensagemAcessoNegadoModulo(P.Propriedade));
        continue;
      }
      for (const std::string& Provedor : Provedores) {
        const DefinicaoProvedor* D = ProcuraProvedor(*Definicao, Provedor);
        ASSERT_NE(D, nullptr) << Provedor;
        if (D->Papel == TPapelProvedor::SegredosEmClaro) continue;
        for (const std::string& Texto : Textos) {
          std::string Resposta;
          try {
            TParams Params = Modulo.GetParams(Provedor);
            PreencheParametros(Params);
            Resposta = Modulo.AS_GetRecords(Provedor, -1, false, Texto, Params);
            ++Lidos;
          } catch (const std::exception& E) {
            Resposta = E.what();
          }
          for (const TSegredoTeste& S : Segredos) {
            const bool Proprio = D->Papel == TPapelProvedor::UsuarioDaSessao && S.Dono == PkUsuario;
            if (!Proprio) {
              EXPECT_EQ(Resposta.find(S.Claro), std::string::npos) << P.Propriedade << "." << Provedor << " " << Texto;
            }
          }
        }
      }
    }
    EXPECT_GT(Lidos, MinimoLidos);
  }

  TServidorTeste Servidor;
  std::vector<TSegredoTeste> Segredos;
};

TEST_F(SegredosServidor, NenhumProvedorEntregaUmSegredoEmClaro) {
  ASSERT_GE(Segredos.size(), 8u);
  const struct {
    const char* Usuario;
    const char* Senha;
    int Pk;
    int MinimoLidos;  // the administrator reads every module; the ordinary user, those of its rights
  } Sessoes[] = {{"ADMINISTRADOR", SenhaAdministradorTeste, 1, 200}, {"NORMAL", "Normal1", 20, 50}};
  for (const auto& S : Sessoes) {
    SCOPED_TRACE(S.Usuario);
    NenhumEmClaro(*EntraNoServidor(Servidor, S.Usuario, S.Senha), S.Pk, S.MinimoLidos);
  }
}

// The settings answer a mask where a secret is stored and blank where none;
// a save that keeps the mask keeps the secret, another value is stored
// enciphered and read in clear by the secrets' provider.
TEST_F(SegredosServidor, MascaraMantemOSegredoEOutroValorGravaCifrado) {
  auto Conexao = EntraNoServidor(Servidor, "ADMINISTRADOR", SenhaAdministradorTeste);
  TKvSharedConnection Modulo, Lib;
  Modulo.ParentConnection = Lib.ParentConnection = Conexao.get();
  Modulo.ChildName = "DMConfiguracaoLoja";
  Lib.ChildName = "DMLib";
  // The settings' providers on their module, the credentials on the library.
  const auto Le = [&](const std::string& Provedor, int Empresa) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = Provedor.rfind("dspConfiguracao", 0) == 0 ? &Modulo : &Lib;
    D->ProviderName = Provedor;
    D->FetchParams();
    if (Empresa) D->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(Empresa);
    D->Abre();
    return D;
  };
  const auto Grava = [](TKvClientDataSet& D) {
    std::string Erros;
    D.OnReconcileError = [&](TClientDataSet&, const EReconcileError& E, TUpdateKind, TReconcileAction& Acao) {
      Erros += E.what();
      Acao = TReconcileAction::raCancel;
    };
    D.ApplyUpdates(0);
    return Erros;
  };
  const struct {
    const char *Provedor, *Claro, *Coluna, *Outra;
    int Empresa;
  } Casos[] = {
      {"dspConfiguracaoFaturamento", "dspSegredosFaturamento", "SENHACERTIFICADODIGITAL", "NFEPROXYHOST", 1},
      {"dspConfiguracaoFaturamento", "dspSegredosFaturamento", "NFSEWSFRASESECR", "NFSEWSUSER", 2},
      {"dspConfiguracaoCiomum", "dspContaEmailComum", "ENVIOEMAILSENHA", "ENVIOEMAILHOST", 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Coluna);
    const std::string Onde = C.Empresa ? "FK_EMPRESAS = " + std::to_string(C.Empresa) : "PK = 1";
    const std::string Tabela = C.Empresa ? "CONFIGURACAOFATURAMENTO" : "CONFIGURACAOCOMUM";
    const TSegredoTeste Alvo{Tabela, C.Coluna, Onde};
    const std::string Antes = Guardado(Alvo);
    auto D = Le(C.Provedor, C.Empresa);
    EXPECT_EQ(D->FieldByName(C.Coluna).AsString(), MascaraSegredo);
    D->Edit();
    D->FieldByName(C.Outra).SetAsString("mudou");
    D->Post();
    EXPECT_EQ(Grava(*D), "");
    EXPECT_EQ(Guardado(Alvo), Antes);

    // The mask typed back over a cleared field keeps the secret too.
    D = Le(C.Provedor, C.Empresa);
    D->Edit();
    D->FieldByName(C.Coluna).SetAsString("");
    D->FieldByName(C.Coluna).SetAsString(MascaraSegredo);
    D->Post();
    EXPECT_EQ(Grava(*D), "");
    EXPECT_EQ(Guardado(Alvo), Antes);

    D = Le(C.Provedor, C.Empresa);
    D->Edit();
    D->FieldByName(C.Coluna).SetAsString("Nova-Senha-9");
    D->Post();
    EXPECT_EQ(Grava(*D), "");
    const std::string Nova = Guardado(Alvo);
    EXPECT_TRUE(EhSegredoCifrado(Nova)) << Nova;
    EXPECT_EQ(Nova.find("Nova-Senha-9"), std::string::npos);
    EXPECT_EQ(Le(C.Claro, C.Empresa)->FieldByName(C.Coluna).AsString(), "Nova-Senha-9");
    EXPECT_EQ(Le(C.Provedor, C.Empresa)->FieldByName(C.Coluna).AsString(), MascaraSegredo);

    D = Le(C.Provedor, C.Empresa);
    D->Edit();
    D->FieldByName(C.Coluna).SetAsString("");
    D->Post();
    EXPECT_EQ(Grava(*D), "");
    EXPECT_EQ(Le(C.Provedor, C.Empresa)->FieldByName(C.Coluna).AsString(), "");
  }
}

// The secrets in clear only for a company of the user and with the right to
// the screen that uses them; a refusal reads nothing.
TEST_F(SegredosServidor, CaminhoEmClaroConfereEmpresaEForm) {
  const auto Claro = [&](const std::string& Coluna, const std::string& Onde) {
    for (const TSegredoTeste& S : Segredos)
      if (S.Coluna == Coluna && S.Onde == Onde) return S.Claro;
    return std::string("?");
  };
  const struct {
    const char *Usuario, *Senha, *Provedor;
    int Empresa;
    bool Entrega;
  } Casos[] = {
      {"ADMINISTRADOR", SenhaAdministradorTeste, "dspSegredosFaturamento", 1, true},
      {"NORMAL", "Normal1", "dspSegredosFaturamento", 2, true},
      {"NORMAL", "Normal1", "dspSegredosFaturamento", 1, false},
      {"NORMAL", "Normal1", "dspSegredosFaturamento", 0, false},
      {"SEMTELA", "Semtela1", "dspSegredosFaturamento", 2, false},
      {"NORMAL", "Normal1", "dspContaEmailComum", 0, true},
      {"SEMTELA", "Semtela1", "dspContaEmailComum", 0, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Usuario) + " " + C.Provedor + " " + std::to_string(C.Empresa));
    auto Conexao = EntraNoServidor(Servidor, C.Usuario, C.Senha);
    TKvSharedConnection Modulo;
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMLib";
    TParams Params = Modulo.GetParams(C.Provedor);
    if (TParam* Empresa = Params.FindParam("FK_EMPRESAS"))
      Empresa->Value = C.Empresa ? TValor::Inteiro32(C.Empresa) : TValor();
    try {
      TKvClientDataSet D;
      D.SetData(DecodificaPacote(Modulo.AS_GetRecords(C.Provedor, -1, false, "", Params)));
      ASSERT_TRUE(C.Entrega) << "entregou";
      ASSERT_EQ(D.RecordCount(), 1);
      if (C.Empresa) {
        const std::string Onde = "FK_EMPRESAS = " + std::to_string(C.Empresa);
        for (const char* Coluna : {"SENHACERTIFICADODIGITAL", "NFEPROXYPASS", "NFSEWSSENHA", "NFSEWSCHAVEACESSO"})
          EXPECT_EQ(D.FieldByName(Coluna).AsString(), Claro(Coluna, Onde)) << Coluna;
      } else {
        EXPECT_EQ(D.FieldByName("ENVIOEMAILSENHA").AsString(), Claro("ENVIOEMAILSENHA", "PK = 1"));
      }
    } catch (const EErroServidor& E) {
      EXPECT_FALSE(C.Entrega) << E.what();
      EXPECT_STREQ(E.what(), MensagemSegredosSemDireito);
    }
  }
}

// A direct connection as each server user: the settings are written by the
// settings' user alone, the users' and rights' tables by theirs alone, the
// schema's version by none; every one writes the business tables but the
// settings' and users' ones cannot be reached by the common modules.
TEST_F(SegredosServidor, UsuariosDosModulosSoEscrevemAsSuasTabelas) {
  const struct {
    const char* Comando;
    const char* Quem;  // the users that may run it
  } Comandos[] = {
      {"update CONFIGURACAOFATURAMENTO set NFEPROXYPASS = 'x' where FK_EMPRESAS = 1", "C"},
      {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (900, 2)", "C"},
      {"update CONFIGURACAOCOMUM set ENVIOEMAILHOST = 'x'", "C"},
      {"update USUARIOS set SUPERVISORGERAL = 'S' where PK = 20", "U"},
      {"insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (901, 1, 20)", "U"},
      {"update FORMSUSUARIO set ACESSO = 'S'", "U"},
      {"delete from GRUPOSSISTEMA", "U"},
      {"update SISTEMAS set SISTEMA = SISTEMA", "U"},
      {"delete from VERSAOBANCO", ""},
      {"update IMAGENS set DESCRICAO = 'x'", "MCUG"},
  };
  const struct {
    const char* Usuario;
    char Letra;
  } Usuarios[] = {{UsuarioBancoModulos, 'M'},
                  {UsuarioBancoConfiguracoes, 'C'},
                  {UsuarioBancoUsuarios, 'U'},
                  {UsuarioBancoGenerico, 'G'}};
  for (const auto& U : Usuarios) {
    for (const auto& C : Comandos) {
      SCOPED_TRACE(std::string(U.Usuario) + ": " + C.Comando);
      TBancoTeste B(Servidor.Arquivo());
      B.Banco.SetParams({std::string("User_Name=") + U.Usuario});
      std::string Erro;
      try {
        Executa(B.Banco, {C.Comando});
      } catch (const EKvErroBanco& E) {
        Erro = E.what();
      }
      if (std::string(C.Quem).find(U.Letra) != std::string::npos)
        EXPECT_EQ(Erro, "");
      else
        EXPECT_NE(Erro.find("no permission"), std::string::npos) << Erro;
    }
  }
}

// The monitoring tables hold every attachment's statements: no text reads
// them, however written, after another session ran its statement.
TEST_F(SegredosServidor, TextoNaoLeMonitoramento) {
  auto Outra = EntraNoServidor(Servidor, "ADMINISTRADOR", SenhaAdministradorTeste);
  TKvSharedConnection LibOutra;
  LibOutra.ParentConnection = Outra.get();
  LibOutra.ChildName = "DMLib";
  TKvClientDataSet Aberta;
  Aberta.RemoteServer = &LibOutra;
  Aberta.ProviderName = "dspLookups";
  Aberta.Abre();

  auto Conexao = EntraNoServidor(Servidor, "NORMAL", "Normal1");
  TKvSharedConnection Lib;
  Lib.ParentConnection = Conexao.get();
  Lib.ChildName = "DMLib";
  const char* Textos[] = {
      "select MON$SQL_TEXT from MON$STATEMENTS",
      "select mon$sql_text from mon$statements",
      "select \"MON$SQL_TEXT\" from \"MON$STATEMENTS\"",
      "select * from/**/Mon$Statements",
      "select * from -- linha\n MON$STATEMENTS",
      "select (select list(MON$SQL_TEXT) from MON$STATEMENTS) from RDB$DATABASE",
      "with M as (select * from MON$ATTACHMENTS) select * from M",
      "select * from RDB$DATABASE where exists (select 1 from MON$CALL_STACK)",
      "execute procedure P_NADA (select count(*) from mon$statements)",
  };
  for (const char* Texto : Textos)
    for (const char* Provedor : {"DSPGenericoKovra", "dspLookups", ProvedorLookups}) {
      SCOPED_TRACE(std::string(Texto) + " em " + Provedor);
      try {
        Lib.AS_GetRecords(Provedor, -1, false, Texto, TParams());
        ADD_FAILURE() << "leu";
      } catch (const EErroServidor& E) {
        EXPECT_STREQ(E.what(), MensagemTextoRecusado);
      }
    }
}

}  // namespace
