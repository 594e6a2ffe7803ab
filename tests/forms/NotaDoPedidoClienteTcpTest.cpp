// The invoice made from a typed order through a real server on 127.0.0.1,
// nothing typed on the invoice: "Gera Nota", "Pedido de Venda", the order's
// number, "Confirma"; the operation, the party with its caption, the
// billing address of the company customer's registration and the order's
// delivery address, both in São Paulo (IBGE 3550308), on the screen; Alt+G
// saves, and the stored invoice and its addresses are read back. A sale and
// a return to the supplier, each with the operation's party as registered
// and as left empty by a seeded operation, and a sale whose operation has
// no classification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "tests/forms/PedidoNotaTeste.h"

namespace {

using DriverNota = TDriverSemJanela;

class NotaDoPedidoCliente : public ::testing::Test {
protected:
  void SetUp() override { Digitados.Prepara(); }
  void TearDown() override { RotinasNotaSaida() = {}; }

  // Company customer 700 (also a supplier) with its commercial address on
  // Avenida Paulista and its delivery address on Rua Augusta.
  int Cliente() {
    const int Pk = NovoCliente("700", "CONSTRUTORA PAULISTA LTDA",
                               {{"FK_PAISES", "1"}, {"CNPJ", "11.444.777/0001-61"}, {"FK_TABELAPRECOVENDA", "30"}});
    const std::string E = std::to_string(Pk);
    Sessao.Executa(
        {"update ENTIDADES set FORNECEDOR = 'S' where PK = " + E,
         "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO,"
         " CIDADE, FK_ESTADOS, CEP, CODIGOMUNICIPIO) values (9001, " +
             E + ", 2, 'AV PAULISTA', '1000', 'SALA 5', 'BELA VISTA', 'SAO PAULO', 35, '01310-100', 3550308)",
         "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE,"
         " FK_ESTADOS, CEP, CODIGOMUNICIPIO, CNPJ) values (9002, " +
             E +
             ", 4, 'RUA AUGUSTA', '200', 'CONSOLACAO', 'SAO PAULO', 35, '01305-000', 3550308, '11.444.777/0002-42')"});
    return Pk;
  }
  static std::string Texto(TCadNotaFiscalSaida& T, const char* Nome) {
    TWinControl* C = DriverNota::Procura<TWinControl>(T, Nome);
    if (!C) return "sem " + std::string(Nome);
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    auto* Edit = dynamic_cast<TCustomEdit*>(C);
    return Edit ? Edit->Text() : "?";
  }
  // The caption of the label beside the party's lookup.
  static std::string RotuloParte(TCadNotaFiscalSaida& T) {
    TWinControl* Parte = T.ControleDoCampo("FK_ENTIDADES");
    for (TControl* C : Parte->Parent()->Controls())
      if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Parte) return L->Caption();
    return "sem rótulo";
  }
  // The address panels as the screen shows them: street, number,
  // complement, district, city, state, postal code, municipality.
  static std::vector<std::string> Enderecos(TCadNotaFiscalSaida& T) {
    std::vector<std::string> Paineis;
    for (const std::string Painel : {"Faturamento", "Entrega"}) {
      std::string L;
      for (const std::string Prefixo : {"DbECEndereco", "DbECNumero", "DbECComplemento", "DbECBairro", "DbECMunicipio",
                                        "DbLCBUF", "DbECCep", "DBLCBCodigoMunicipio"})
        L += (L.empty() ? "" : "|") + Texto(T, (Prefixo + Painel).c_str());
      Paineis.push_back(L);
    }
    return Paineis;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TPedidoNotaDigitados Digitados{Sessao, Janelas, Roteiro};
};

}  // namespace

TEST_F(NotaDoPedidoCliente, OperacaoParteEnderecosDoCadastro) {
  ASSERT_TRUE(Sessao.PorTcp());
  const int Parte = Cliente();
  Digitados.Produto("501", "TUBO", "25");
  // Operation 21 returns goods to the supplier (purpose 4) with the sale's natures.
  Sessao.Executa(
      {"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
       " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
       " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
       " FK_NATUREZAZFM) values (21, 21, 'DEVOLUCAO A FORNECEDOR', 'S', 1, 1, 4, 'F', 60, 60, 60, 60, 60, 60, 60)"});
  const struct {
    const char *Nome, *Operacao, *Ajuste, *Rotulo;
    bool Grava;
  } Casos[] = {
      {"venda", "20", "", "Cliente", true},
      {"venda sem classificação", "20", "FK_CLASSIFICACAOOPNOTA = null", "Cliente", true},
      {"venda sem parte nem finalidade", "20",
       "FK_CLASSIFICACAOOPNOTA = 1, FK_FINALIDADEEMISSAONF = null, SOLICITACLIENTEFORNECEDOR = null", "Cliente", true},
      {"devolução ao fornecedor", "21", "", "Fornecedor", false},
      {"devolução ao fornecedor sem parte", "21", "SOLICITACLIENTEFORNECEDOR = null", "Fornecedor", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // The order typed under the sale, then moved to the case's operation, changed as the case says.
    const int Pedido = Digitados.PedidoDigitado("700", {{"501", "2"}});
    ASSERT_NE(Pedido, 0);
    const std::string P = std::to_string(Pedido);
    const std::string Numero = Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = " + P);
    EXPECT_EQ(Sessao.Linhas("select ENDERECOENTREGA, CODIGOMUNICIPIOENTREGA from PEDIDOVENDA where PK = " + P),
              (TLinhas{{"RUA AUGUSTA", "3550308"}}));
    Sessao.Executa({"update PEDIDOVENDA set FK_OPNOTAFISCAL = " + std::string(C.Operacao) + " where PK = " + P});
    if (*C.Ajuste) Sessao.Executa({"update OPNOTAFISCAL set " + std::string(C.Ajuste) + " where PK = " + C.Operacao});
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
      Janelas.QuandoAbrir([&](TCustomForm& G) {
        auto& Gera = dynamic_cast<TGeraNotaSaidaPedido&>(G);
        Digitados.Aguarda();
        TPedidoNotaDigitados::DigitaEm(*Gera.DBLCBPedidoVenda, Numero);
        Janelas.QuandoAbrir([](TCustomForm& Dados) {
          auto& D = dynamic_cast<TConfirmaDadosNota&>(Dados);
          TPedidoNotaDigitados::DigitaEm(*D.DBLCTipoCalculoIcms, "4");
          DriverNota::Clica(*D.BtnConfirma);
        });
        DriverNota::Clica(*Gera.BtnConfirma);
      });
      TPedidoNotaDigitados::Clica(T, "BtnGeraNota");
      ASSERT_TRUE(DriverNota::EscolheMenu(T, "imPedidoVenda"));
      ASSERT_EQ(T.Barra().Modo(), 1);
      EXPECT_EQ(Texto(T, "DbLCBOpNotaFiscal"), C.Operacao);
      EXPECT_EQ(Texto(T, "DbLCBCliente"), "700");
      EXPECT_EQ(RotuloParte(T), C.Rotulo);
      EXPECT_EQ(Enderecos(T),
                (std::vector<std::string>{"AV PAULISTA|1000|SALA 5|BELA VISTA|SAO PAULO|SP|01310-100|3550308",
                                          "RUA AUGUSTA|200||CONSOLACAO|SAO PAULO|SP|01305-000|3550308"}));
      const size_t Mensagens = Roteiro.Textos().size();
      DriverNota::Pressiona('G', ssAlt);
      if (!C.Grava) {
        // A return is refused without the invoice it returns, past the party and the addresses.
        EXPECT_EQ(Digitados.Novas(Mensagens), std::vector<std::string>{"Não existe Nota Referenciada."});
        EXPECT_EQ(T.Barra().Modo(), 1);
        Roteiro.Responde("Sim");
        DriverNota::Pressiona('C', ssAlt);
        EXPECT_EQ(T.Barra().Modo(), 0);
        return F.Close();
      }
      EXPECT_EQ(Digitados.Novas(Mensagens),
                std::vector<std::string>{"Não se pode lançar Nota Fiscal sem Pedido de Venda."});
      EXPECT_EQ(T.Barra().Modo(), 0);
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    ASSERT_TRUE(Abriu);
    if (!C.Grava) {
      EXPECT_EQ(Sessao.Valor("select count(*) from NOTASPEDIDOVENDA where FK_PEDIDOVENDA = " + P), "0");
      continue;
    }
    const std::string N = Sessao.Valor("select FK_NOTAFISCALSAIDA from NOTASPEDIDOVENDA where FK_PEDIDOVENDA = " + P);
    ASSERT_NE(N, "nenhuma");
    EXPECT_EQ(Sessao.Linhas("select FK_OPNOTAFISCAL, FK_ENTIDADES from NOTAFISCALSAIDA where PK = " + N),
              (TLinhas{{C.Operacao, std::to_string(Parte)}}));
    EXPECT_EQ(
        Sessao.Linhas(
            "select FK_TIPOENDERECO, ENDERECO, NUMERO, coalesce(COMPLEMENTO, ''), BAIRRO, CIDADE,"
            " UF, CEP, CODIGOMUNICIPIO, coalesce(CNPJENTREGA, '') from ENDERECOSNFSAIDA where FK_NOTAFISCALSAIDA = " +
            N + " order by FK_TIPOENDERECO"),
        (TLinhas{{"2", "AV PAULISTA", "1000", "SALA 5", "BELA VISTA", "SAO PAULO", "SP", "01310-100", "3550308", ""},
                 {"4", "RUA AUGUSTA", "200", "", "CONSOLACAO", "SAO PAULO", "SP", "01305-000", "3550308",
                  "11.444.777/0002-42"}}));
  }
}
