// The incoming invoice recorded from a supplier's NF-e over the protocol,
// as its form saves it: the supplier registered with its address and
// telephone and the invoice (an item delivering an order item with its
// batch, a title of two installments) applied in one transaction, the
// products' FCI codes and the orders' situations run inside it before the
// commit; a failure there, or the procedure's own refusal, leaves nothing
// of the three; the saved invoice read back through the invoice form's
// module and found again by its access key.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Product 1 (variant 1) with batch 1; open purchase order 1 (number 12) of
// item 11 (10 units of variant 1).
const std::vector<std::string> CadastrosEntradaXML = {
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 1, 'L-77')",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 12, 1)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
    " values (11, 1, 1, 1, 10)",
};

const char* const ChaveEntradaXML = "3525.0399.8887.7700.0166.5500.1000.0012.3410.0008.6399";

class NotaEntradaPeloXMLServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco, CadastrosEntradaXML);
    EntraComoAdministrador(*Conexao);
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMGeraNFEntradaPeloXML";
  }

  std::unique_ptr<TKvClientDataSet> Provedor(TKvSharedConnection& M, const std::string& Nome,
                                             const std::map<std::string, TValor>& Valores) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &M;
    D->ProviderName = Nome;
    D->FetchParams();
    for (const auto& [Parametro, Valor] : Valores) D->Params.ParamByName(Parametro).Value = Valor;
    return D;
  }
  std::unique_ptr<TKvClientDataSet> Detalhe(TClientDataSet& Mestre, const char* Campo) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->SetDataSetField(&Mestre.FieldByName(Campo));
    return D;
  }

  // The supplier 99.888.777/0001-66 not yet registered, typed as the form
  // registers it from the issuer.
  void DigitaFornecedor() {
    Fornecedores = Provedor(Modulo, "dspCadFornecedores",
                            {{"FK_EMPRESAS", TValor::Inteiro32(1)}, {"FK_GRUPOEMPRESAS", TValor::Inteiro32(1)},
                             {"iPk", TValor::Inteiro32(0)}, {"sCNPJ", TValor::Texto("99.888.777/0001-66")},
                             {"sCPF", TValor::Texto("")}});
    Fornecedores->Abre();
    ASSERT_TRUE(Fornecedores->IsEmpty());
    Enderecos = Detalhe(*Fornecedores, "QEnderecos");
    Telefones = Detalhe(*Fornecedores, "QTelefones");
    TKvClientDataSet& F = *Fornecedores;
    F.Append();
    const std::map<std::string, std::string> Valores{
        {"PK", "50"},          {"CODIGO", "50"},         {"NOME", "Metalurgica Forte Ltda"},
        {"NOMEREDUZIDO", "Forte"}, {"CNPJ", "99.888.777/0001-66"}, {"PESSOAJURIDICA", "S"},
        {"FORNECEDOR", "S"},   {"CLIENTE", "N"},         {"DESPESA", "N"},
        {"TRANSPORTADORA", "N"}, {"FK_SITUACAO", "1"},   {"FK_TIPOCONCEITO", "1"},
        {"FK_TIPOBLOQUEIO", "1"}, {"FK_EMPRESAS", "1"},  {"FK_PAISES", "1"},
        {"SIMPLESNACIONAL", "N"}, {"INSCRICAOESTADUAL", "111222333444"}};
    for (const auto& [Campo, Texto] : Valores) F.FieldByName(Campo).SetAsString(Texto);
    F.Post();
    Enderecos->Append();
    for (const auto& [Campo, Texto] : std::map<std::string, std::string>{
             {"PK", "500"}, {"FK_TIPOENDERECOS", "2"}, {"ENDERECO", "Rua das Industrias"}, {"NUMERO", "250"},
             {"BAIRRO", "Distrito Industrial"}, {"CIDADE", "Campinas"}, {"CEP", "13069-000"},
             {"CODIGOMUNICIPIO", "3509502"}})
      Enderecos->FieldByName(Campo).SetAsString(Texto);
    Enderecos->Post();
    Telefones->Append();
    Telefones->FieldByName("PK").SetAsInteger(500);
    Telefones->FieldByName("FK_TIPOTELEFONE").SetAsInteger(2);
    Telefones->FieldByName("TELEFONE").SetAsString("(19) 3234-5678");
    Telefones->Post();
  }

  // The invoice of the note: 4 units of variant 1 delivering order item 11
  // with batch 1, and a title of 200.00 and 400.00.
  void DigitaNota(const char* Natureza = nullptr) {
    Nota = Provedor(Modulo, "dspNotaEntrada",
                    {{"FK_EMPRESAS", TValor::Inteiro32(1)}, {"sChaveNFe", TValor::Texto(ChaveEntradaXML)},
                     {"iFK_Entidades", TValor::Inteiro32(50)}, {"iCodigoNota", TValor::Inteiro32(1234)},
                     {"sSerieNota", TValor::Texto("1")}});
    Nota->Abre();
    ASSERT_TRUE(Nota->IsEmpty());
    Itens = Detalhe(*Nota, "QItensNota");
    Entregas = Detalhe(*Itens, "QEntregaPedido");
    Lotes = Detalhe(*Itens, "QMovtoLoteProduto");
    Titulos = Detalhe(*Nota, "QTitulosPagar");
    Parcelas = Detalhe(*Titulos, "QParcelasPagar");
    const auto Digita = [](TKvClientDataSet& D, const std::map<std::string, std::string>& Valores) {
      D.Append();
      for (const auto& [Campo, Texto] : Valores) D.FieldByName(Campo).SetAsString(Texto);
      D.Post();
    };
    Nota->Append();
    for (const auto& [Campo, Texto] : std::map<std::string, std::string>{
             {"PK", "100"}, {"FK_EMPRESAS", "1"}, {"FK_ENTIDADES", "50"}, {"CODIGONOTA", "1234"},
             {"SERIENOTA", "1"}, {"ESPECIE", "NF"}, {"MODELONOTAFISCAL", "55"}, {"CHAVENFE", ChaveEntradaXML},
             {"FORMAEMISSAONFE", "1"}, {"STATUSNOTA", "N"}, {"FK_TIPOFRETE", "9"}, {"VALORMERCADORIAS", "40.00"},
             {"BASEFCPST", "0.00"}, {"VALORTOTAL", "600.00"}})
      Nota->FieldByName(Campo).SetAsString(Texto);
    Nota->FieldByName("DATAEMISSAO").SetValue(TValor::Data(EncodeDate(2025, 3, 10)));
    Nota->FieldByName("DATALANCAMENTO").SetValue(TValor::Data(EncodeDate(2025, 3, 11)));
    std::map<std::string, std::string> Item{{"PK", "200"},           {"CODITEM", "1"},
                                            {"FK_GRADEPRODUTO", "1"}, {"CODIGOPRODUTO", "P1"},
                                            {"DESCRICAOPRODUTO", "PARAFUSO"}, {"QUANTIDADEITEM", "4"},
                                            {"VALORUNITARIO", "10"},  {"VALORTOTAL", "40.00"}};
    if (Natureza) Item["FK_NATUREZAFISCAL"] = Natureza;
    Digita(*Itens, Item);
    Digita(*Entregas, {{"FK_ITENSPEDIDOCOMPRA", "11"}, {"QUANTIDADEENTREGUE", "4"}});
    Digita(*Lotes, {{"FK_LOTEPRODUTO", "1"}, {"QUANTIDADE", "4"}, {"ENTRADASAIDA", "E"}, {"ORDEMLANCAMENTO", "1"}});
    Digita(*Titulos, {{"PK", "500"}, {"PAGARRECEBER", "P"}, {"FK_EMPRESAS", "1"}, {"FK_ENTIDADES", "50"},
                      {"DOCUMENTO", "001234"}, {"QUANTIDADEPARCELAS", "2"}, {"VALORTOTAL", "600.00"},
                      {"VALORORIGINAL", "600.00"}, {"FK_TIPOPAGAMENTORECEBIMENTO", "6"}});
    Digita(*Parcelas, {{"NUMERODAPARCELA", "1"}, {"DOCUMENTOPARCELA", "001234-1/2"}, {"VALORPARCELA", "200.00"},
                       {"VALORTOTAL", "200.00"}, {"VALOREMABERTOPARCELA", "200.00"}});
    Digita(*Parcelas, {{"NUMERODAPARCELA", "2"}, {"DOCUMENTOPARCELA", "001234-2/2"}, {"VALORPARCELA", "400.00"},
                       {"VALORTOTAL", "400.00"}, {"VALOREMABERTOPARCELA", "400.00"}});
    Nota->Post();
  }

  // A lot a note's item names that the company lacks, inserted with the invoice.
  void DigitaLoteNovo() {
    LotesNovos = Provedor(Modulo, "dspLotesProduto",
                          {{"FK_EMPRESAS", TValor::Inteiro32(1)}, {"iFK_GradeProduto", TValor::Inteiro32(0)},
                           {"sNumero", TValor::Texto("")}});
    LotesNovos->Abre();
    ASSERT_TRUE(LotesNovos->IsEmpty());
    LotesNovos->Append();
    for (const auto& [Campo, Texto] : std::map<std::string, std::string>{
             {"PK", "900"}, {"FK_EMPRESAS", "1"}, {"FK_GRADEPRODUTO", "1"}, {"NUMERO", "L-NOVO"}})
      LotesNovos->FieldByName(Campo).SetAsString(Texto);
    LotesNovos->Post();
  }

  // What the form runs just before the commit: the FCI codes, then the orders' situations.
  void AntesDoCommit(const char* ListaFCI) {
    auto FCI = Provedor(Modulo, "dspAtualizaProdutosFCI",
                        {{"iFK_Empresas", TValor::Inteiro32(1)}, {"dEmissaoNF", TValor::Data(EncodeDate(2025, 3, 11))},
                         {"sListaFCI", TValor::Texto(ListaFCI)}});
    FCI->Abre();
    ProdutosFCI = FCI->FieldByName("IRESULT").AsInteger();
    auto Status = Provedor(Modulo, "dspStatusPedidoNotaEntrada", {{"CFK_PEDIDOS", TValor::Texto("1;")}});
    Status->Abre();
  }

  std::string Valor(const std::string& Sql) { return Linhas(Banco.Banco, Sql).at(0).at(0); }
  int Quantos(const std::string& Tabela) { return std::stoi(Valor("select count(*) from " + Tabela)); }
  std::string Guardado() {
    std::string R;
    for (const char* T : {"ENTIDADES where PK = 50", "ENTIDADESENDERECOS", "ENTIDADESTELEFONE", "NOTAFISCALENTRADA",
                          "ITENSNOTAENTRADA", "ENTREGAPEDCOMPRAREALIZADO", "MOVTOLOTEPRODUTO",
                          "TITULOPAGARRECEBER", "PARCPAGARRECEBER", "PRODUTOSFCI"})
      R += std::to_string(Quantos(T)) + " ";
    return R + Valor("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 1");
  }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Modulo;
  std::unique_ptr<TKvClientDataSet> Fornecedores, Enderecos, Telefones, Nota, Itens, Entregas, Lotes, Titulos,
      Parcelas, LotesNovos;
  int ProdutosFCI = -1;
};

}  // namespace

// Order item 11 of 10 units receives 4: the order goes to situation 6
// (partly received); the FCI code of the item is kept on product 1 and the
// new lot of the note is stored with it.
TEST_F(NotaEntradaPeloXMLServidor, FornecedorNotaEFCINumaSoTransacao) {
  DigitaFornecedor();
  DigitaNota();
  DigitaLoteNovo();
  ASSERT_TRUE(Fornecedores->GravaComTransacao({LotesNovos.get(), Nota.get()},
                                              [&] { AntesDoCommit("1|B01F70AF-10BF;"); }))
      << Fornecedores->UltimoErro();
  EXPECT_EQ(ProdutosFCI, 1);
  EXPECT_EQ(Guardado(), "1 1 1 1 1 1 1 1 2 1 6");
  EXPECT_EQ(Linhas(Banco.Banco, "select FK_EMPRESAS, FK_GRADEPRODUTO from LOTEPRODUTO where NUMERO = 'L-NOVO'"),
            (TLinhas{{"1", "1"}}));
  EXPECT_EQ(Linhas(Banco.Banco, "select FK_EMPRESAS, FK_PRODUTOS, CODIGOFCI, DATA from PRODUTOSFCI"),
            (TLinhas{{"1", "1", "B01F70AF-10BF", "11/03/2025"}}));
  EXPECT_EQ(Linhas(Banco.Banco, "select FK_ENTIDADES, FK_TIPOENDERECOS, CIDADE from ENTIDADESENDERECOS"),
            (TLinhas{{"50", "2", "Campinas"}}));

  // Read back by the invoice form's module as it was built.
  TKvSharedConnection Cadastro;
  Cadastro.ParentConnection = Conexao.get();
  Cadastro.ChildName = "DMCadNotaEntrada";
  auto Lida = Provedor(Cadastro, "dspCadNotaEntrada",
                       {{"TipoSelect", TValor::Inteiro32(3)}, {"pk", TValor::Inteiro32(100)},
                        {"FK_EMPRESAS", TValor::Inteiro32(1)}});
  Lida->Abre();
  ASSERT_EQ(Lida->RecordCount(), 1);
  std::string Cabecalho;
  for (const char* Campo : {"FK_ENTIDADES", "NOME", "CODIGONOTA", "SERIENOTA", "MODELONOTAFISCAL", "CHAVENFE",
                            "VALORTOTAL", "PEDIDOSCOMPRA"})
    Cabecalho += Lida->FieldByName(Campo).AsString() + "|";
  EXPECT_EQ(Cabecalho, std::string("50|Metalurgica Forte Ltda|1234|1|55|") + ChaveEntradaXML + "|600|Pedidos: 12|");
  auto ItensLidos = Detalhe(*Lida, "QItensNota");
  ASSERT_EQ(ItensLidos->RecordCount(), 1);
  EXPECT_EQ(ItensLidos->FieldByName("CODIGOPRODUTO").AsString(), "P1");
  EXPECT_EQ(ItensLidos->FieldByName("QTDEPEDIDO").AsString(), "4");
  auto TitulosLidos = Detalhe(*Lida, "QTitulosPagar");
  auto ParcelasLidas = Detalhe(*TitulosLidos, "QParcelasPagar");
  EXPECT_EQ(ParcelasLidas->RecordCount(), 2);

  // The same access key read again is the stored invoice.
  auto Outra = Provedor(Modulo, "dspNotaEntrada",
                        {{"FK_EMPRESAS", TValor::Inteiro32(1)}, {"sChaveNFe", TValor::Texto(ChaveEntradaXML)},
                         {"iFK_Entidades", TValor::Inteiro32(0)}, {"iCodigoNota", TValor::Inteiro32(0)},
                         {"sSerieNota", TValor::Texto("")}});
  Outra->Abre();
  EXPECT_EQ(Outra->RecordCount(), 1);
}

// A failure after the FCI codes and the situations ran, a list the
// procedure refuses, and a row the database refuses: nothing of the
// supplier, the invoice, a new lot or the FCI codes stays and the order is as it was.
TEST_F(NotaEntradaPeloXMLServidor, FalhaDesfazFornecedorNotaEFCI) {
  DigitaFornecedor();
  DigitaNota();
  DigitaLoteNovo();
  EXPECT_THROW(Fornecedores->GravaComTransacao({LotesNovos.get(), Nota.get()},
                                               [&] {
                                                 AntesDoCommit("1|B01F70AF-10BF;");
                                                 throw std::runtime_error("Falha antes do commit.");
                                               }),
               std::runtime_error);
  EXPECT_EQ(ProdutosFCI, 1);
  EXPECT_EQ(Guardado(), "0 0 0 0 0 0 0 0 0 0 1");
  EXPECT_EQ(Valor("select count(*) from LOTEPRODUTO where NUMERO = 'L-NOVO'"), "0");

  DigitaFornecedor();
  DigitaNota();
  bool Gravou = true;
  try {
    Gravou = Fornecedores->GravaComTransacao({Nota.get()}, [&] { AntesDoCommit("x|B01F70AF-10BF;"); });
  } catch (const std::exception&) {
    Gravou = false;
  }
  EXPECT_FALSE(Gravou);
  EXPECT_EQ(Guardado(), "0 0 0 0 0 0 0 0 0 0 1");

  DigitaFornecedor();
  DigitaNota("999");  // a fiscal nature that does not exist
  ProdutosFCI = -1;
  try {
    Gravou = Fornecedores->GravaComTransacao({Nota.get()}, [&] { AntesDoCommit("1|B01F70AF-10BF;"); });
  } catch (const std::exception&) {
    Gravou = false;
  }
  EXPECT_FALSE(Gravou);
  EXPECT_EQ(Guardado(), "0 0 0 0 0 0 0 0 0 0 1");
}
