// The database transactions the server's requests take, counted by the
// number the database gives its next transaction: every save one, a read of
// a module's provider one, the named reads none past the first, in the
// session's read-only transaction of the selects the server builds, kept
// open until the session idles; the rights and company checks of a user who
// is no supervisor in the session's read-only transaction of the checks; a
// select that writes, sent as text, none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/PedidoLayout.h"
#include "platform/data/Recusas.h"
#include "platform/net/Protocolo.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/UsuariosBanco.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"
#include "tests/server/programa/EstradaServidor.h"

namespace {

class TransacoesPedido : public ::testing::Test {
protected:
  // The transactions begun since the last call, less the owner's that reads the number.
  long Novas() {
    const long Proxima = std::stol(Estrada.LeComoDono("select MON$NEXT_TRANSACTION from MON$DATABASE").at(0).at(0));
    const long R = Proxima - Anterior - 1;
    Anterior = Proxima;
    return R;
  }
  std::string Cnae(int Pk) const {
    return Estrada.LeComoDono("select CNAE from EMPRESAS where PK = " + std::to_string(Pk)).at(0).at(0);
  }

  // The session's read-only transactions outlast the test's pauses.
  TEstradaServidor Estrada{1, {{"TempoLeituraOciosa", "3600"}}};
  long Anterior = 0;
};

TEST_F(TransacoesPedido, EstradaTomaNoMaximoUmaTransacaoEUmQuartoPorOperacao) {
  TClienteEstrada C(Estrada.Conecta(0));
  int Chave = 0;
  const struct {
    const char* Passo;
    long Transacoes;
    std::function<void()> Faz;
  } Passos[] = {
      {"contagem pelo pedido nomeado", 0, [&] { C.Contagem.Reabre(); }},
      {"chave do gerador pelo pedido nomeado", 0,
       [&] {
         C.Gerador.Reabre();
         Chave = C.Gerador.FieldByName("GEN_ID").AsInteger();
       }},
      {"leitura vazia da empresa nova", 1, [&] { TClienteEstrada::Abre(C.Nova, -1); }},
      {"gravação da empresa nova na transação do cliente", 1,
       [&] {
         C.Nova.Append();
         C.Nova.FieldByName("Pk").SetAsInteger(Chave);
         C.Nova.FieldByName("Codigo").SetAsInteger(Chave);
         C.Nova.FieldByName("Nome").SetAsString("Cliente");
         C.Nova.FieldByName("FK_GrupoEmpresas").SetAsInteger(1);
         C.Nova.Post();
         ASSERT_TRUE(C.Nova.GravaComTransacao());
       }},
      {"leitura do contador", 1, [&] { TClienteEstrada::Abre(C.Contador, PrimeiroContador); }},
      {"gravação do contador", 1, [&] { ASSERT_TRUE(TClienteEstrada::Soma(C.Contador)); }},
  };
  // The first round begins the session's read-only transactions.
  for (const auto& P : Passos) P.Faz();
  Novas();
  long Total = 0;
  for (int Volta = 1; Volta <= 2; ++Volta)
    for (const auto& P : Passos) {
      SCOPED_TRACE(std::string(P.Passo) + ", volta " + std::to_string(Volta));
      P.Faz();
      const long N = Novas();
      EXPECT_EQ(N, P.Transacoes);
      Total += N;
    }
  // Two rounds of the road's four operations: the count, the key, the new company and the counter.
  EXPECT_LE(Total * 4, 2 * 4 * 5) << Total << " transações em 8 operações";
  EXPECT_EQ(Cnae(PrimeiroContador), "3");
  EXPECT_EQ(Estrada.LeComoDono("select count(*) from EMPRESAS where NOME = 'Cliente'"), TLinhas{{"3"}});
}

// Each named read sees what was committed before it, though its
// transaction began earlier.
TEST_F(TransacoesPedido, LeituraNomeadaVeOQueOutroGravou) {
  TClienteEstrada C(Estrada.Conecta(0));
  const auto Existe = [&] {
    C.Contagem.Reabre();
    return std::to_string(C.Contagem.FieldByName("EXISTE").AsInteger());
  };
  Existe();
  Novas();
  for (int Pk : {800001, 800002}) {
    SCOPED_TRACE(Pk);
    Estrada.ExecutaComoDono({"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, CNAE) values (" +
                             std::to_string(Pk) + ", " + std::to_string(Pk) + ", 'Do dono', 1, 0)"});
    Novas();
    const std::string Visto = Existe();
    EXPECT_EQ(Novas(), 0);
    EXPECT_EQ(Visto, Estrada.LeComoDono("select count(*) from EMPRESAS").at(0).at(0));
  }
}

// A session that idles ends its read-only transaction: the next named read begins another.
TEST(TransacoesLeituraOciosa, SessaoOciosaEncerraATransacaoDeLeitura) {
  const TEstradaServidor Estrada(1, {{"TempoLeituraOciosa", "1"}});
  TClienteEstrada C(Estrada.Conecta(0));
  const std::string Ativas = std::string(
                                 "select count(*) from MON$TRANSACTIONS T join MON$ATTACHMENTS A"
                                 " on A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID where A.MON$USER = '") +
                             UsuarioBancoGenerico + "'";
  for (int Volta = 1; Volta <= 2; ++Volta) {
    SCOPED_TRACE(Volta);
    C.Gerador.Reabre();
    for (int Espera = 0; Espera < 600 && Estrada.LeComoDono(Ativas) != TLinhas{{"0"}}; ++Espera)
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Estrada.LeComoDono(Ativas), TLinhas{{"0"}});
  }
}

// A select whose procedure writes, sent as text, is refused before any
// transaction: nothing is written.
TEST_F(TransacoesPedido, SelectQueEscreveEnviadoComoTextoNaoRoda) {
  const int Pk = PrimeiroContador + 1;
  Estrada.ExecutaComoDono(
      {"create procedure P_SOMACNAE returns (NOVO integer) as begin\n"
       "  update EMPRESAS set CNAE = CNAE + 1 where PK = " +
           std::to_string(Pk) +
           ";\n"
           "  NOVO = (select CNAE from EMPRESAS where PK = " +
           std::to_string(Pk) +
           ");\n"
           "  suspend;\n"
           "end",
       "grant update, select on EMPRESAS to procedure P_SOMACNAE",
       std::string("grant execute on procedure P_SOMACNAE to ") + UsuarioBancoGenerico});
  TClienteEstrada C(Estrada.Conecta(0));
  C.Contagem.Reabre();
  const std::string Antes = Cnae(Pk);
  Novas();
  for (const char* Provedor : {"DSPGenericoKovra", "dspExisteLinha", "dspLeGenerator"}) {
    SCOPED_TRACE(Provedor);
    try {
      C.Lib.AS_GetRecords(Provedor, -1, false, "select NOVO from P_SOMACNAE", TParams());
      ADD_FAILURE() << "leu";
    } catch (const EErroServidor& E) {
      EXPECT_STREQ(E.what(),
                   Provedor == std::string("DSPGenericoKovra") ? MensagemTextoRecusado : MensagemNomesInvalidos);
    }
  }
  EXPECT_EQ(Novas(), 0);
  EXPECT_EQ(Cnae(Pk), Antes);
}

// EMPRESAS1 (43) may use company 2 and the companies' form alone.
class TransacoesConferencias : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco,
            {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (43, 143, 'EMPRESAS1', '" +
                 HashSenhaUsuario(Senha, 1000) + "', 'N')",
             "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (143, 2, 43, 'S')",
             "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, CNAE) values (2, 2, 'Filial', 1, 0)",
             "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (143, 2, 43)",
             "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
             " select 143, PK, 143, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadEmpresa'"});
    ASSERT_TRUE(Conexao->Login("EMPRESAS1", Senha));
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMCadEmpresas";
    Empresa.RemoteServer = &Modulo;
    Empresa.ProviderName = "dspCadEmpresas";
    Empresa.RetentaApplyUpdates = false;
    Empresa.FetchParams();
  }
  long Novas() {
    TBancoTeste Leitura(Servidor.Arquivo());
    const long Proxima = std::stol(Linhas(Leitura.Banco, "select MON$NEXT_TRANSACTION from MON$DATABASE").at(0).at(0));
    const long R = Proxima - Anterior - 1;
    Anterior = Proxima;
    return R;
  }

  static constexpr const char* Senha = "Conferencias1";
  TServidorTeste Servidor{"TempoLeituraOciosa=3600\n"};
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Modulo;
  TKvClientDataSet Empresa;
  long Anterior = 0;
};

TEST_F(TransacoesConferencias, LeituraEGravacaoDeQuemNaoEhSupervisorTomamUma) {
  const auto Le = [&] {
    TClienteEstrada::Abre(Empresa, 2);
    ASSERT_EQ(Empresa.RecordCount(), 1);
  };
  const auto Grava = [&] { ASSERT_TRUE(TClienteEstrada::Soma(Empresa)); };
  // The first round begins the session's read-only transaction of the checks.
  Le();
  Grava();
  Novas();
  for (int Volta = 1; Volta <= 2; ++Volta) {
    SCOPED_TRACE(Volta);
    Le();
    EXPECT_EQ(Novas(), 1) << "leitura";
    Grava();
    EXPECT_EQ(Novas(), 1) << "gravação";
  }
  EXPECT_EQ(Linhas(Banco.Banco, "select CNAE from EMPRESAS where PK = 2"), TLinhas{{"3"}});
}

}  // namespace
