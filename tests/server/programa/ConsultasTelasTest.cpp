// The screens' named selects as a user writing his own client meets them:
// read only by name, through the right to one of their modules, with the
// company keys checked, and never with a text of the client's.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "Lib/consultas/ConsultasTelas.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Params.h"
#include "platform/net/Protocolo.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr const char* Senha = "Consultas1";

// PRODUTOS1 (42) may use company 2 and the products' form alone. Company 2
// shares group 1 with company 1; company 3 is group 2's alone; product 601 is
// company 1's, 602 company 2's.
void CriaUsuarioProdutos(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  const std::string Hash = HashSenhaUsuario(Senha, 1000);
  Executa(B.Banco, {
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (42, 142, 'PRODUTOS1', '" + Hash +
          "', 'N')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (142, 2, 42, 'S')",
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'Outro grupo')",
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (3, 3, 'Outra', 'Outra', 2)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (142, 2, 42)",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " select 142, PK, 142, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadProdutos'",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (601, 1, 'M1', 'Matriz')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (602, 2, 'F1', 'Filial')",
  });
}

TParams Params(std::initializer_list<std::pair<const char*, TValor>> Valores) {
  TParams P;
  for (const auto& [Nome, Valor] : Valores) P.CreateParam(TFieldType::ftUnknown, Nome).Value = Valor;
  return P;
}

// Company 2's product by its code.
TParams DaFilial() {
  return Params({{"CODIGO", TValor::Texto("F1")}, {"EMPRESA", TValor::Inteiro32(2)}, {"GRUPO", TValor()}});
}

std::string ErroDe(const std::function<void()>& Pedido) {
  try {
    Pedido();
  } catch (const EErroServidor& E) {
    return E.what();
  }
  return {};
}

class ConsultasTelasServidor : public ::testing::Test {
protected:
  void SetUp() override {
    CriaUsuarioProdutos(Servidor);
    Conexao = Servidor.Conecta();
    ASSERT_TRUE(Conexao->Login("PRODUTOS1", Senha));
    Lib.ParentConnection = Conexao.get();
    Lib.ChildName = "DMLib";
  }
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Lib;
};

TEST(ConsultasTelas, CadaNomeEhUmSo) {
  std::set<std::string> Nomes;
  for (const DefinicaoConsultaTela& C : ConsultasTelas()) EXPECT_TRUE(Nomes.insert(C.Nome).second) << C.Nome;
}

TEST_F(ConsultasTelasServidor, LeSoPeloDireitoDoModuloEPelasEmpresasDoUsuario) {
  const struct {
    const char* Consulta;
    TParams Params;
    std::string Erro;
  } Casos[] = {
      {"Produtos.AliquotaIcms", Params({{"PK", TValor::Inteiro32(602)}}),
       MensagemAcessoNegadoConsulta("Produtos.AliquotaIcms")},
      {"Produtos.ProdutoPorCodigo", DaFilial(), ""},
      {"Produtos.ProdutoPorCodigo",
       Params({{"CODIGO", TValor::Texto("M1")}, {"EMPRESA", TValor::Inteiro32(1)}, {"GRUPO", TValor()}}),
       MensagemAcessoNegadoEmpresa("1")},
      {"Produtos.ProdutoPorCodigo",
       Params({{"CODIGO", TValor::Texto("F1")}, {"EMPRESA", TValor::Inteiro32(2)}, {"GRUPO", TValor::Inteiro32(2)}}),
       MensagemAcessoNegadoEmpresa("3")},
      {"Sistema.EmpresaAtual", Params({{"PKEMPRESA", TValor::Inteiro32(2)}}), ""},
      {"Sistema.EmpresaAtual", Params({{"PKEMPRESA", TValor::Inteiro32(1)}}), MensagemAcessoNegadoEmpresa("1")},
      {"Vendas.PedidoPorNumeroDoCliente",
       Params({{"EMPRESA", TValor::Inteiro32(2)}, {"NUMERO", TValor::Texto("1")}, {"PK", TValor::Inteiro32(0)}}),
       MensagemAcessoNegadoConsulta("Vendas.PedidoPorNumeroDoCliente")},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Consulta);
    EXPECT_EQ(ErroDe([&] { Lib.AS_GetRecords(C.Consulta, -1, false, "", C.Params); }), C.Erro);
  }
  const TPacoteDados Produto = DecodificaPacote(Lib.AS_GetRecords("Produtos.ProdutoPorCodigo", -1, false, "", DaFilial()));
  ASSERT_EQ(Produto.Linhas.size(), 1u);
  EXPECT_EQ(Produto.Linhas[0].Valores[0].ComoInteiro(), 602);
}

TEST_F(ConsultasTelasServidor, NaoTomaTextoDoClienteNemGrava) {
  EXPECT_NE(ErroDe([&] {
              Lib.AS_GetRecords("Produtos.ProdutoPorCodigo", -1, false, "select NOME, SENHA from USUARIOS", DaFilial());
            }),
            "");
  EXPECT_NE(ErroDe([&] { Lib.AS_GetRecords("Sistema.Usuarios", -1, false, "", TParams{}); }), "");
  const TPacoteDados Lido = DecodificaPacote(Lib.AS_GetRecords("Produtos.ProdutoPorCodigo", -1, false, "", DaFilial()));
  TDelta Delta{Lido.Campos, {}};
  Delta.Linhas.push_back({.Id = 1,
                          .Status = TUpdateStatus::usModified,
                          .Originais = Lido.Linhas[0].Valores,
                          .Novos = {TValor::Inteiro32(601)}});
  EXPECT_NE(ErroDe([&] { Lib.AS_ApplyUpdates("Produtos.ProdutoPorCodigo", CodificaDelta(Delta), 0); }), "");
  TBancoTeste B(Servidor.Arquivo());
  EXPECT_EQ(Linhas(B.Banco, "select PK, CODIGOPRODUTO from PRODUTOS where PK > 600 order by PK"),
            (TLinhas{{"601", "M1"}, {"602", "F1"}}));
}

}  // namespace
