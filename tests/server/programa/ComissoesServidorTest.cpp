// The order commissions written over the protocol by a user of company 2
// with the commission form's rights: a new seller row with an item row sent
// without a key is stored with a key from the database; a seller row naming
// company 1's order is refused and nothing is written.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Delta.h"
#include "platform/net/SocketConnection.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr const char* SenhaComissoes = "Comissao1";

// COMISSOES (50) uses company 2 with every right on the order commission
// form. Order 701 (item 7011) is company 1's, 702 (item 7021) company 2's;
// seller 7.
void CriaPedidosComissoes(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  Executa(B.Banco,
          {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (50, 150, 'COMISSOES', '" +
               HashSenhaUsuario(SenhaComissoes, 1000) + "', 'N')",
           "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (150, 2, 50, 'S')",
           "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
           "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (150, 2, 50)",
           "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
           " select 150 + PK, PK, 150, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'ManComissaoPedido'",
           "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS) values (7, 70, 'ANA', 2)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (701, 1, 1)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (702, 2, 2)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (7011, 701, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (7021, 702, 1)"});
}

TFieldDef InteiroComissao(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftInteger}; }

const TFieldDefs ColunasVendedores = {
    InteiroComissao("PK"), InteiroComissao("FK_VENDEDOR"), InteiroComissao("FK_PEDIDOVENDA"), InteiroComissao("VALORCOMISSAO"),
    {.Name = "QItensVendedores",
     .DataType = TFieldType::ftDataSet,
     .ChildDefs = {InteiroComissao("PK"), InteiroComissao("FK_VENDEDORPEDIDOVENDA"), InteiroComissao("FK_ITENSPEDIDOVENDA"),
                   InteiroComissao("VALORCOMISSAO")}}};

// A new seller row of the order with one item row sent without a key.
std::string VendedorNovo(int Pk, int Pedido, int Item) {
  const TLinhaDelta ItemVendedor{.Id = 2,
                                 .Status = TUpdateStatus::usInserted,
                                 .Novos = {TValor(), TValor::Inteiro32(Pk), TValor::Inteiro32(Item), TValor::Inteiro32(15)}};
  const TLinhaDelta Vendedor{.Id = 1,
                             .Status = TUpdateStatus::usInserted,
                             .Novos = {TValor::Inteiro32(Pk), TValor::Inteiro32(7), TValor::Inteiro32(Pedido), TValor::Inteiro32(15), TValor()},
                             .Aninhados = {{ItemVendedor}}};
  return CodificaDelta({ColunasVendedores, {Vendedor}});
}

class ComissoesServidor : public ::testing::Test {
protected:
  void SetUp() override {
    CriaPedidosComissoes(Servidor);
    ASSERT_TRUE(Conexao->Login("COMISSOES", SenhaComissoes));
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMManComissaoPedido";
  }
  std::string Grava(const std::string& Delta) {
    try {
      const std::vector<TErroAplicacao> Erros = Modulo.AS_ApplyUpdates("dspVendedores", Delta, 0);
      return Erros.empty() ? std::string() : Erros[0].Mensagem;
    } catch (const EErroServidor& E) {
      return E.what();
    }
  }
  TLinhas Gravado() {
    TBancoTeste B(Servidor.Arquivo());
    TLinhas R = Linhas(B.Banco, "select 'V', PK, FK_PEDIDOVENDA, VALORCOMISSAO from VENDEDORPEDIDOVENDA order by PK");
    const TLinhas Itens = Linhas(B.Banco,
                                 "select 'I', iif(PK is null, 'sem chave', 'com chave'), FK_VENDEDORPEDIDOVENDA,"
                                 " FK_ITENSPEDIDOVENDA from ITENSVENDEDORPEDIDO order by FK_VENDEDORPEDIDOVENDA");
    R.insert(R.end(), Itens.begin(), Itens.end());
    return R;
  }
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Modulo;
};

TEST_F(ComissoesServidor, VendedorDoPedidoDaEmpresaGravaComChaveDoItemPeloBanco) {
  EXPECT_EQ(Grava(VendedorNovo(9, 702, 7021)), "");
  EXPECT_EQ(Gravado(), (TLinhas{{"V", "9", "702", "15.00"}, {"I", "com chave", "9", "7021"}}));
}

TEST_F(ComissoesServidor, VendedorDoPedidoDeOutraEmpresaERecusado) {
  EXPECT_EQ(Grava(VendedorNovo(8, 701, 7011)), MensagemAcessoNegadoEmpresa("1"));
  EXPECT_EQ(Gravado(), TLinhas{});
}

}  // namespace
