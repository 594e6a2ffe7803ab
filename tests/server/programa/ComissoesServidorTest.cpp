// The order and invoice commissions written over the protocol by a user of
// company 2 with both commission forms' rights: a new seller row with an
// item row sent without a key is stored with a key from the database and
// read back through the module as it was written; a seller row naming
// company 1's document is refused and nothing is written.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Delta.h"
#include "platform/data/Field.h"
#include "platform/net/Protocolo.h"
#include "platform/net/SocketConnection.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Kept in clear because the login sends it as typed, while the user's row stores only its hash.
constexpr const char* SenhaComissoes = "Comissao1";

// COMISSOES (50) uses company 2 with every right on both commission forms.
// Order 701 (item 7011) and invoice 701 (item 7011) are company 1's, order
// 702 (item 7021) and invoice 702 (item 7021) company 2's; seller 7.
void CriaDocumentosComissoes(const TServidorTeste& Servidor) {
  // This handle lives only inside the function and is gone before the login. The rows follow their
  // references: the user, its link to the system (150), then the rights on the forms, which hang
  // from that link. The form keys are looked up by internal name, so they need not be known here.
  // The user is linked to company 2 alone, and the refusal test rests on that.
  TBancoTeste B(Servidor.Arquivo());
  Executa(B.Banco,
          {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (50, 150, 'COMISSOES', '" +
               HashSenhaUsuario(SenhaComissoes, 1000) + "', 'N')",
           "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (150, 2, 50, 'S')",
           "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
           "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (150, 2, 50)",
           "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
           " select 150 + PK, PK, 150, 'S', 'S', 'S', 'S', 'S' from FORMS"
           " where NOMEINTERNO in ('ManComissaoPedido', 'ManComissaoNota')",
           "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS) values (7, 70, 'ANA', 2)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (701, 1, 1)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (702, 2, 2)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (7011, 701, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (7021, 702, 1)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (701, 1, 1)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (702, 2, 2)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (7011, 701, 1)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (7021, 702, 1)"});
}

// What the two modules differ in.
struct TModuloComissao {
  // Parametro is the parameter that opens the module, Nivel the field carrying the item rows, and
  // Vendedores and Itens the tables read back by SQL. Documento and the two Ligacao names serve
  // both as fields of the delta and as columns in that SQL, so they must be right for both.
  const char *Modulo, *Parametro, *Documento, *Vendedores, *Itens, *Nivel, *LigacaoVendedor, *LigacaoItem;
};
// The values are matched to the members by position. The two nested fields differ in more than the
// document: one is plural, QItensVendedores, and the other is not.
const TModuloComissao ModulosComissao[] = {
    {"DMManComissaoPedido", "iFK_PEDIDOVENDA", "FK_PEDIDOVENDA", "VENDEDORPEDIDOVENDA", "ITENSVENDEDORPEDIDO",
     "QItensVendedores", "FK_VENDEDORPEDIDOVENDA", "FK_ITENSPEDIDOVENDA"},
    {"DMManComissaoNota", "iFK_NotaFiscalSaida", "FK_NOTAFISCALSAIDA", "VENDEDORNOTAFISCAL", "ITENSVENDEDORNOTA",
     "QItensVendedor", "FK_VENDEDORNOTAFISCAL", "FK_ITENSNOTAFISCALSAIDA"},
};

TFieldDef InteiroComissao(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftInteger}; }
// For a decimal field Size holds the number of decimal places, and Precision the total digits.
TFieldDef DecimalComissao(const char* Nome, int Casas) {
  return {.Name = Nome, .DataType = TFieldType::ftBCD, .Size = Casas, .Precision = 18};
}
TValor DecimalDaComissao(const char* Texto) { return TValor::Decimal(TDecimal::DeTexto(Texto)); }

// A new seller row of the document (950.00 at 3.5 %, 33.25) with one item
// row of the same values sent without a key.
std::string VendedorNovo(const TModuloComissao& M, int Pk, int Documento, int Item) {
  // The rows below carry no names, so their values must follow the order of these columns exactly,
  // in the seller's list and in the item's.
  const TFieldDefs Colunas = {
      InteiroComissao("PK"),
      InteiroComissao("FK_VENDEDOR"),
      InteiroComissao(M.Documento),
      DecimalComissao("BASECOMISSAO", 2),
      DecimalComissao("PERCENTUALCOMISSAO", 4),
      DecimalComissao("VALORCOMISSAO", 2),
      {.Name = M.Nivel,
       .DataType = TFieldType::ftDataSet,
       .ChildDefs = {InteiroComissao("PK"), InteiroComissao(M.LigacaoVendedor), InteiroComissao(M.LigacaoItem),
                     DecimalComissao("BASECOMISSAO", 2), DecimalComissao("PERCENTUALCOMISSAO", 4),
                     DecimalComissao("VALORCOMISSAO", 2)}}};
  // The first value is the empty one: the item goes without its key, which the server side has to
  // supply. The second is the seller's key, sent by the client, so the link is known before
  // anything is stored.
  const TLinhaDelta ItemVendedor{
      .Id = 2,
      .Status = TUpdateStatus::usInserted,
      .Novos = {TValor(), TValor::Inteiro32(Pk), TValor::Inteiro32(Item), DecimalDaComissao("950.00"),
                DecimalDaComissao("3.5000"), DecimalDaComissao("33.25")}};
  // The last value is empty because the nested column has no value of its own. Its rows travel in
  // Aninhados, which has one list for each nested column, here a single list with a single item.
  const TLinhaDelta Vendedor{
      .Id = 1,
      .Status = TUpdateStatus::usInserted,
      .Novos = {TValor::Inteiro32(Pk), TValor::Inteiro32(7), TValor::Inteiro32(Documento), DecimalDaComissao("950.00"),
                DecimalDaComissao("3.5000"), DecimalDaComissao("33.25"), TValor()},
      .Aninhados = {{ItemVendedor}}};
  return CodificaDelta({Colunas, {Vendedor}});
}

// Both tests walk through the two modules against one server. The modules store in different
// tables, so the same seller key can be used for each.
class ComissoesServidor : public ::testing::Test {
protected:
  void SetUp() override {
    CriaDocumentosComissoes(Servidor);
    // Asserted, so that a failed login stops the test here and is not mistaken for a refused
    // write.
    ASSERT_TRUE(Conexao->Login("COMISSOES", SenhaComissoes));
  }
  // Sends one delta and turns the result into text: empty when it was accepted, otherwise the
  // message. A refusal may come back as an entry in the error list or as an exception from the
  // server, and the tests need not know which. The module connection is opened for this call
  // alone.
  std::string Grava(const TModuloComissao& M, const std::string& Delta) {
    TKvSharedConnection Modulo;
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = M.Modulo;
    try {
      const std::vector<TErroAplicacao> Erros = Modulo.AS_ApplyUpdates("dspVendedores", Delta, 0);
      return Erros.empty() ? std::string() : Erros[0].Mensagem;
    } catch (const EErroServidor& E) {
      return E.what();
    }
  }
  // The seller rows of the document read through the module, each with its
  // item rows ("with key" for a key from the database).
  std::vector<std::string> Lido(const TModuloComissao& M, int Documento) {
    TKvSharedConnection Modulo;
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = M.Modulo;
    TParams P;
    // The parameter is made by hand, as this call goes straight to the provider without a dataset
    // to fetch the list.
    P.CreateParam(TFieldType::ftInteger, M.Parametro).Value = TValor::Inteiro32(Documento);
    TKvClientDataSet Vendedores, Itens;
    Vendedores.SetData(DecodificaPacote(Modulo.AS_GetRecords("dspVendedores", -1, false, "", P)));
    // Has to come after SetData, since the nested field exists only once the packet is loaded.
    // From then on Itens follows the current seller, so the inner loop below lists the items of
    // that seller only.
    Itens.SetDataSetField(&Vendedores.FieldByName(M.Nivel));
    std::vector<std::string> R;
    for (Vendedores.First(); !Vendedores.Eof(); Vendedores.Next()) {
      R.push_back(
          "V " + Vendedores.FieldByName("PK").AsString() + " " + Vendedores.FieldByName(M.Documento).AsString() + " " +
          Vendedores.FieldByName("NOMEVENDEDOR").AsString() + " " + Vendedores.FieldByName("BASECOMISSAO").AsString() +
          " " + Vendedores.FieldByName("PERCENTUALCOMISSAO").AsString() + " " +
          Vendedores.FieldByName("VALORCOMISSAO").AsString());
      // The key is reported only as present or absent, because the number chosen by the database
      // cannot be foreseen.
      for (Itens.First(); !Itens.Eof(); Itens.Next())
        R.push_back(std::string("I ") + (Itens.FieldByName("PK").IsNull() ? "sem chave" : "com chave") + " " +
                    Itens.FieldByName(M.LigacaoVendedor).AsString() + " " +
                    Itens.FieldByName(M.LigacaoItem).AsString() + " " + Itens.FieldByName("BASECOMISSAO").AsString() +
                    " " + Itens.FieldByName("PERCENTUALCOMISSAO").AsString() + " " +
                    Itens.FieldByName("VALORCOMISSAO").AsString());
    }
    return R;
  }
  // Reads the two tables whole, without the server and without a filter by document, so a row
  // stored under any document would show. Sellers come first, then items, each marked by its
  // letter.
  TLinhas Gravado(const TModuloComissao& M) {
    TBancoTeste B(Servidor.Arquivo());
    TLinhas R =
        Linhas(B.Banco, std::string("select 'V', PK, ") + M.Documento + " from " + M.Vendedores + " order by PK");
    const TLinhas Itens = Linhas(B.Banco, std::string("select 'I', ") + M.LigacaoVendedor + ", " + M.LigacaoItem +
                                              " from " + M.Itens + " order by " + M.LigacaoVendedor);
    R.insert(R.end(), Itens.begin(), Itens.end());
    return R;
  }
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
};

// Seller 9 and its item go to document 702, which belongs to the user's own company. The name ANA
// was not sent and comes from seller 7 on reading. The amounts keep their value but not their
// trailing zeros: 950.00 reads as 950 and 3.5000 as 3,5.
TEST_F(ComissoesServidor, VendedorDaEmpresaGravaComChaveDoItemPeloBancoELeIgual) {
  for (const TModuloComissao& M : ModulosComissao) {
    SCOPED_TRACE(M.Modulo);
    EXPECT_EQ(Grava(M, VendedorNovo(M, 9, 702, 7021)), "");
    EXPECT_EQ(Lido(M, 702),
              (std::vector<std::string>{"V 9 702 ANA 950 3,5 33,25", "I com chave 9 7021 950 3,5 33,25"}));
    EXPECT_EQ(Gravado(M), (TLinhas{{"V", "9", "702"}, {"I", "9", "7021"}}));
  }
}

// The delta has the same shape as the accepted one and differs in keys and document, so the
// refusal is due to the document's owner. The message names company 1, the owner, and not the
// user's company 2. Both tables must stay empty: neither the seller nor its nested item may be
// left behind.
TEST_F(ComissoesServidor, VendedorDoDocumentoDeOutraEmpresaERecusado) {
  for (const TModuloComissao& M : ModulosComissao) {
    SCOPED_TRACE(M.Modulo);
    EXPECT_EQ(Grava(M, VendedorNovo(M, 8, 701, 7011)), MensagemAcessoNegadoEmpresa("1"));
    EXPECT_EQ(Gravado(M), TLinhas{});
  }
}

}  // namespace
