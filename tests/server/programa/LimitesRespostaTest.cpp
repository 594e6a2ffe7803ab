// What one logged-in client can make the server hold: an answer stops at
// its limit while it is built, a delta is refused before it takes more
// memory than its bytes allow, and a transaction left open by a data
// request is rolled back once its session idles, leaving a list's read.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "platform/data/CodificacaoPacote.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Params.h"
#include "platform/db/RemoteDataModule.h"
#include "platform/net/SocketConnection.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/LeiturasFixas.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// The most the process has held resident since the last Zera, in bytes: the
// test server runs in it.
class TPicoMemoria {
public:
  TPicoMemoria() { Zera(); }
  void Zera() { std::ofstream("/proc/self/clear_refs") << "5"; }
  size_t Bytes() const {
    std::ifstream Estado("/proc/self/status");
    std::string Chave;
    size_t KiB = 0;
    while (Estado >> Chave)
      if (Chave == "VmHWM:" && Estado >> KiB) break;
    return KiB << 10;
  }
};

// A client logged in as the administrator with the library module open.
struct TClienteLib {
  explicit TClienteLib(const TServidorTeste& Servidor) : Conexao(Servidor.Conecta()) {
    EntraComoAdministrador(*Conexao);
    Lib.ParentConnection = Conexao.get();
    Lib.ChildName = "DMLib";
  }
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Lib;
};

// The server's error for the call, or "" when it answered.
template <typename TChamada>
std::string ErroDe(TChamada Chamada) {
  try {
    Chamada();
  } catch (const EErroServidor& E) {
    return E.what();
  }
  return "";
}

// The library module with rows of 16 KB of text (MILHARES, at most 1,000,
// times ATE, at most 1,000), one row, and the numbers 1 to 120 in order.
const TCatalogoModulos& CatalogoLimites() {
  static const TCatalogoLeiturasFixas Catalogo({
      {"dspLinhasLargas",
       "with recursive A (N) as (select 1 from RDB$DATABASE union all select N + 1 from A where N < 1000)\n"
       "select X.N, Y.N as M, cast(lpad('', 16000, 'x') as varchar(16000) character set octets) as TEXTO\n"
       "from A X cross join A Y where Y.N <= :MILHARES and X.N <= :ATE"},
      {"dspUmaLinha", "select 1 from RDB$DATABASE"},
      {"dspNumeros",
       "with recursive A (N) as (select 1 from RDB$DATABASE union all select N + 1 from A where N < 120)\n"
       "select N from A order by N"},
  });
  return Catalogo.Catalogo();
}

TParams LinhasLargas(int Milhares, int Ate) {
  TParams P;
  P.CreateParam(TFieldType::ftInteger, "MILHARES").Value = TValor::Inteiro32(Milhares);
  P.CreateParam(TFieldType::ftInteger, "ATE").Value = TValor::Inteiro32(Ate);
  return P;
}

constexpr size_t LimiteRespostaTeste = size_t{8} << 20;

TEST(LimitesResposta, RespostaParaNoLimiteEnquantoEhMontada) {
  TServidorTeste Servidor("LimiteRespostaMB=8\n", CatalogoLimites());
  TClienteLib C(Servidor);
  // Within the limit the rows come whole: 100 rows of 16 KB.
  const TPacoteDados Pequeno =
      DecodificaPacote(C.Lib.AS_GetRecords("dspLinhasLargas", -1, false, "", LinhasLargas(1, 100)));
  ASSERT_EQ(Pequeno.Linhas.size(), 100u);
  EXPECT_EQ(Pequeno.Linhas[99].Valores[2].ComoTexto(), std::string(16000, 'x'));
  TPicoMemoria Pico;
  const size_t Antes = Pico.Bytes();
  // 100,000 rows of 16 KB: 1.6 GB were it built whole.
  EXPECT_EQ(ErroDe([&] { C.Lib.AS_GetRecords("dspLinhasLargas", -1, false, "", LinhasLargas(100, 1000)); }),
            MensagemPacoteGrande);
  const size_t Crescimento = Pico.Bytes() - Antes;
  EXPECT_LT(Crescimento, 2 * LimiteRespostaTeste) << Crescimento;
  // The connection goes on serving.
  EXPECT_EQ(DecodificaPacote(C.Lib.AS_GetRecords("dspUmaLinha", -1, false, "", TParams())).Linhas.size(), 1u);
}

// The delta's bytes: its header and that many column definitions of no name.
std::string DeltaDeColunas(size_t Colunas) {
  std::string Bytes = "KVDP";
  Bytes += {'\x01', '\x02', '\x00'};
  for (size_t N = Colunas;; N >>= 7) {
    Bytes += static_cast<char>((N & 0x7F) | (N >= 0x80 ? 0x80 : 0));
    if (N < 0x80) break;
  }
  for (size_t I = 0; I < Colunas; ++I) Bytes += std::string("\x00\x03\x00\x00\x00", 5);
  Bytes += '\x00';  // no rows
  return Bytes;
}

// Image 5's description changed through its module, in the transaction the client began.
void AlteraImagem5(TKvSharedConnection& Lib, const std::string& Descricao) {
  TClientDataSet D;
  D.RemoteServer = &Lib;
  D.ProviderName = "dspCadImagens";
  D.Params.CreateParam(TFieldType::ftInteger, "TipoSelect").Value = TValor::Inteiro32(3);
  D.Params.CreateParam(TFieldType::ftInteger, "Pk").Value = TValor::Inteiro32(5);
  D.Open();
  D.Edit();
  D.FieldByName("DESCRICAO").SetAsString(Descricao);
  D.Post();
  if (D.ApplyUpdates(0) != 0) throw std::runtime_error("linha recusada");
}

TEST(LimitesResposta, DeltaDeMilhoesDeColunasEhRecusadoSemAMemoria) {
  TServidorTeste Servidor;
  TClienteLib C(Servidor);
  constexpr size_t Colunas = 3'000'000;
  const std::string Delta = DeltaDeColunas(Colunas);
  TPicoMemoria Pico;
  const size_t Antes = Pico.Bytes();
  EXPECT_EQ(ErroDe([&] { C.Lib.AS_ApplyUpdates("dspCadImagens", Delta, -1); }), "Pacote de dados inválido.");
  const size_t Crescimento = Pico.Bytes() - Antes;
  // The frame's copies on both sides, not the definitions read.
  EXPECT_LT(Crescimento, Colunas * sizeof(TFieldDef) / 3) << Crescimento;
}

TEST(LimitesResposta, TransacaoOciosaDeUmPedidoEhDesfeita) {
  TServidorTeste Servidor("TempoTransacaoOciosa=1\n");
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into IMAGENS (PK, CODIGO, DESCRICAO) values (5, 0, 'Antes')"});
  }
  TClienteLib C(Servidor);
  const auto Altera = [&](const std::string& Descricao) { AlteraImagem5(C.Lib, Descricao); };
  C.Lib.AS_DataRequest("dspCadImagens", TValor::Inteiro32(1));
  Altera("Cliente");
  TBancoTeste Outra(Servidor.Arquivo());
  EXPECT_ANY_THROW(Executa(Outra.Banco, {"update IMAGENS set DESCRICAO = 'Outra' where PK = 5"}))
      << "the client's row is locked";
  // A connection that waits for the lock (its statement for at most 30 s).
  TBancoTeste Espera(Servidor.Arquivo());
  Espera.Transacao.SetParams({"read_committed", "rec_version", "wait"});
  Espera.Banco.SetLimiteComando(std::chrono::seconds(30));
  Executa(Espera.Banco, {"update IMAGENS set DESCRICAO = 'Outra' where PK = 5"});
  EXPECT_EQ(Linhas(Espera.Banco, "select DESCRICAO from IMAGENS where PK = 5"), (TLinhas{{"Outra"}}));
  // The client learns that its save was lost, whatever it asks next.
  EXPECT_EQ(ErroDe([&] { Altera("Perdida"); }), MensagemTransacaoDesfeita);
  EXPECT_EQ(ErroDe([&] { C.Lib.AS_DataRequest("dspCadImagens", TValor::Inteiro32(2)); }), MensagemTransacaoDesfeita);
  EXPECT_EQ(ErroDe([&] { C.Lib.AS_DataRequest("dspCadImagens", TValor::Inteiro32(3)); }), "");
  // A save begun again is kept.
  C.Lib.AS_DataRequest("dspCadImagens", TValor::Inteiro32(1));
  Altera("De novo");
  C.Lib.AS_DataRequest("dspCadImagens", TValor::Inteiro32(2));
  EXPECT_EQ(Linhas(Espera.Banco, "select DESCRICAO from IMAGENS where PK = 5"), (TLinhas{{"De novo"}}));
}

// A list read in packets keeps its own read open while its session idles:
// the rollback of the idle data-request transaction leaves it, and the next
// packets go on from the row where the last one stopped.
TEST(LimitesResposta, ListaSegueDepoisDaTransacaoOciosaDesfeita) {
  TServidorTeste Servidor("TempoTransacaoOciosa=1\n", CatalogoLimites());
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into IMAGENS (PK, CODIGO, DESCRICAO) values (5, 0, 'Antes')"});
  }
  TClienteLib C(Servidor);
  TKvSharedConnection Lista;
  Lista.ParentConnection = C.Conexao.get();
  Lista.ChildName = "DMLib";
  const auto Le = [&](bool Continuacao) {
    return DecodificaPacote(Lista.AS_GetRecords("dspNumeros", 50, Continuacao, "", TParams()));
  };
  const TPacoteDados Primeiro = Le(false);
  ASSERT_EQ(Primeiro.Linhas.size(), 50u);
  ASSERT_FALSE(Primeiro.Fim);
  C.Lib.AS_DataRequest("dspCadImagens", TValor::Inteiro32(1));
  AlteraImagem5(C.Lib, "Cliente");
  // Once the lock is released the idle transaction was rolled back.
  TBancoTeste Espera(Servidor.Arquivo());
  Espera.Transacao.SetParams({"read_committed", "rec_version", "wait"});
  Espera.Banco.SetLimiteComando(std::chrono::seconds(30));
  Executa(Espera.Banco, {"update IMAGENS set DESCRICAO = 'Outra' where PK = 5"});
  EXPECT_EQ(ErroDe([&] { C.Lib.AS_DataRequest("dspCadImagens", TValor::Inteiro32(2)); }), MensagemTransacaoDesfeita);
  const TPacoteDados Segundo = Le(true), Terceiro = Le(true);
  ASSERT_EQ(Segundo.Linhas.size(), 50u);
  EXPECT_EQ(Segundo.Linhas.front().Valores.front().ComoInteiro(), 51);
  ASSERT_EQ(Terceiro.Linhas.size(), 20u);
  EXPECT_EQ(Terceiro.Linhas.back().Valores.front().ComoInteiro(), 120);
  EXPECT_TRUE(Terceiro.Fim);
}

}  // namespace
