// The cash movement kinds per user are rights of other users: over TCP a
// user with the register's access right alone reads them but saves no new,
// changed or deleted row; one with the three rights saves each, the new row
// keyed by the database. The kinds' list is served read only.
#include <gtest/gtest.h>

#include <memory>

#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Recusas.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"
#include "tests/server/programa/PedidosProtocolo.h"

namespace {

constexpr const char* SenhaTiposMovto = "Caixas12";
constexpr const char* ProvedorTiposMovto = "dspCadTipoMvtoCaixaUsuario";

// SOLEITOR (70) holds the register's access right alone, GERENTE (71) its
// insert, change and delete rights too; the cashier 72 may do kind 1.
class TiposMovimentoUsuario : public ::testing::Test {
protected:
  void SetUp() override {
    TBancoTeste B(Servidor.Arquivo());
    const std::string Hash = HashSenhaUsuario(SenhaTiposMovto, 1000);
    std::vector<std::string> Comandos;
    for (const auto& [Pk, Nome, Grava] :
         {std::tuple{70, "SOLEITOR", "N"}, std::tuple{71, "GERENTE", "S"}, std::tuple{72, "OPERADOR", "N"}}) {
      const std::string K = std::to_string(Pk), U = std::to_string(100 + Pk);
      Comandos.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + K + ", " +
                         U + ", '" + Nome + "', '" + Hash + "', 'N')");
      Comandos.push_back("insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + U +
                         ", 2, " + K + ", 'S')");
      Comandos.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + U + ", 1, " + K +
                         ")");
      Comandos.push_back("insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA,"
                         " EXCLUE, IMPRIME) select " + U + ", PK, " + U + ", 'S', '" + Grava + "', '" + Grava +
                         "', '" + Grava + "', 'N' from FORMS where NOMEINTERNO = 'CadTipoMovtoCaixaUsusario'");
    }
    Comandos.push_back("insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (900, 72, 1)");
    Executa(B.Banco, Comandos);
  }
  std::unique_ptr<TKvSocketConnection> Entra(const std::string& Usuario) {
    std::unique_ptr<TKvSocketConnection> C = Servidor.Conecta();
    if (!C->Login(Usuario, SenhaTiposMovto)) throw std::runtime_error("login de teste recusado: " + Usuario);
    return C;
  }
  TLinhas Gravados() {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, "select FK_USUARIOS, FK_TIPOMOVIMENTO from OPERADORPORTIPOMOVIMENTO order by FK_TIPOMOVIMENTO");
  }
  TServidorTeste Servidor;
};

struct TTiposDoOperador {
  explicit TTiposDoOperador(TKvSocketConnection& C) {
    Modulo.ParentConnection = &C;
    Modulo.ChildName = "DMCadTipoMvtoUsuarioCaixa";
    TParams P = Modulo.GetParams(ProvedorTiposMovto);
    P.ParamByName("FK_USUARIOS").Value = TValor::Inteiro32(72);
    Lidos = DecodificaPacote(Modulo.AS_GetRecords(ProvedorTiposMovto, -1, false, "", P));
  }
  TDelta Novo(int Tipo) const {
    std::vector<TValor> Novos(Lidos.Campos.size());
    Novos[Coluna(Lidos.Campos, "FK_USUARIOS")] = TValor::Inteiro32(72);
    Novos[Coluna(Lidos.Campos, "FK_TIPOMOVIMENTO")] = TValor::Inteiro32(Tipo);
    return {Lidos.Campos, {{.Id = 1, .Status = TUpdateStatus::usInserted, .Novos = std::move(Novos)}}};
  }
  TDelta Alterado(int Tipo) const {
    TLinhaDelta L{.Id = 1, .Status = TUpdateStatus::usModified, .Originais = Lidos.Linhas.at(0).Valores,
                  .Novos = Lidos.Linhas.at(0).Valores};
    L.Novos[Coluna(Lidos.Campos, "FK_TIPOMOVIMENTO")] = TValor::Inteiro32(Tipo);
    return {Lidos.Campos, {std::move(L)}};
  }
  TDelta Apagado() const {
    return {Lidos.Campos, {{.Id = 1, .Status = TUpdateStatus::usDeleted, .Originais = Lidos.Linhas.at(0).Valores}}};
  }
  std::string Recusa(const TDelta& Delta) {
    try {
      Modulo.AS_ApplyUpdates(ProvedorTiposMovto, CodificaDelta(Delta), 0);
    } catch (const EErroServidor& E) {
      return E.what();
    }
    return {};
  }
  TKvSharedConnection Modulo;
  TPacoteDados Lidos;
};

}  // namespace

TEST_F(TiposMovimentoUsuario, SoComOsDireitosDaTelaGravaOsTiposDeOutroUsuario) {
  std::unique_ptr<TKvSocketConnection> C = Entra("SOLEITOR");
  TTiposDoOperador Leitor(*C);
  ASSERT_EQ(Leitor.Lidos.Linhas.size(), 1u);
  EXPECT_EQ(Leitor.Lidos.Linhas[0].Valores.at(Coluna(Leitor.Lidos.Campos, "DESCRICAO")), TValor::Texto("Abertura"));
  const struct {
    const char* Caso;
    TDelta Delta;
  } Gravacoes[] = {
      {"um tipo novo", Leitor.Novo(3)},
      {"o tipo trocado", Leitor.Alterado(2)},
      {"o tipo apagado", Leitor.Apagado()},
  };
  for (const auto& G : Gravacoes) {
    SCOPED_TRACE(G.Caso);
    EXPECT_EQ(Leitor.Recusa(G.Delta), MensagemSemDireito);
  }
  EXPECT_EQ(Gravados(), (TLinhas{{"72", "1"}}));

  std::unique_ptr<TKvSocketConnection> G = Entra("GERENTE");
  TTiposDoOperador Gerente(*G);
  EXPECT_EQ(Gerente.Recusa(Gerente.Novo(3)), "");
  EXPECT_EQ(Gravados(), (TLinhas{{"72", "1"}, {"72", "3"}}));
  EXPECT_EQ(Gerente.Recusa(Gerente.Alterado(2)), "");
  EXPECT_EQ(Gravados(), (TLinhas{{"72", "2"}, {"72", "3"}}));
  TTiposDoOperador Relido(*G);
  ASSERT_EQ(Relido.Lidos.Linhas.size(), 2u);
  EXPECT_EQ(Relido.Recusa(Relido.Apagado()), "");
  EXPECT_EQ(Gravados(), (TLinhas{{"72", "3"}}));
}

TEST_F(TiposMovimentoUsuario, OsTiposDeMovimentoSaoSoLidos) {
  std::unique_ptr<TKvSocketConnection> C = Entra("SOLEITOR");
  TKvSharedConnection Selecao;
  Selecao.ParentConnection = C.get();
  Selecao.ChildName = "DMSelecaoOperacoesCaixa";
  const TPacoteDados Tipos = DecodificaPacote(
      Selecao.AS_GetRecords("dspSelOperacoesCaixa", -1, false, "", Selecao.GetParams("dspSelOperacoesCaixa")));
  ASSERT_GE(Tipos.Linhas.size(), 3u);
  EXPECT_EQ(Tipos.Linhas[0].Valores.at(Coluna(Tipos.Campos, "CODIGO")), TValor::Inteiro32(1));
  TLinhaDelta L{.Id = 1, .Status = TUpdateStatus::usDeleted, .Originais = Tipos.Linhas[0].Valores};
  EXPECT_THROW(Selecao.AS_ApplyUpdates("dspSelOperacoesCaixa", CodificaDelta({Tipos.Campos, {std::move(L)}}), 0),
               EErroServidor);
}
