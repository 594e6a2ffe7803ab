// The boletos of an invoice through a real server on 127.0.0.1: a customer
// and a product made by their registrations; an invoice of three
// installments of 1.000,00 typed on its form and saved (333,33, 333,33 and
// 333,34); its "Boletos" asks for the portfolio on its dialog (Itaú,
// portfolio 109), generates the three boletos numbered by the portfolio's
// counter and prints them into a PDF. Each page's barcode read by zbarimg is
// the one the layout builds for the title, its value to the cent; its check
// digits are confirmed by python-stdnum (Luhn: the nosso número's and the
// account's DACs, the typed line's three fields), by this test's own modulo
// 11 and by the layout's routine. The titles' CNAB 400 remittance is written
// to disk; its detail records carry the three nosso números with their
// documents, due dates, values, interest and discounts in cents. Then the
// customer's query opened for the title receives 333,33 in cash through the
// settlement dialog: the first installment alone is settled, with its
// history row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Ferramentas.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "boleto/ArquivoCnab.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/ConTitulosPendentesCliente.h"
#include "forms/faturamento/DMBoletos.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/CarteiraBoletosTeste.h"
#include "tests/forms/LinhaDigitavelTeste.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverBoletosTcp = TDriverSemJanela;

// python-stdnum's judgement of each number ending in its Luhn check digit:
// "V" (valid) or "I", a blank and the digit it computes for the body.
std::vector<std::string> LuhnPeloStdnum(const std::vector<std::string>& Numeros) {
  const TPastaTemporaria Pasta;
  const std::string Entrada = Pasta / "numeros.txt", Saida = Pasta / "julgamentos.txt";
  {
    std::ofstream E(Entrada);
    for (const std::string& N : Numeros) E << "LUHN " << N << '\n';
  }
  EXPECT_EQ(Executa({KV_PYTHON3, KV_CONFERE_STDNUM, Entrada, Saida}), 0)
      << "python3 com python3-stdnum (scripts/install-deps) não respondeu";
  std::vector<std::string> Julgamentos;
  std::ifstream S(Saida);
  for (std::string Linha; std::getline(S, Linha);) Julgamentos.push_back(Linha);
  return Julgamentos;
}

// Operation 20 (a sale with receivables), series 30 (model 01, numbered in
// sequence), payment condition 60 of three boleto installments; the company
// with its CNPJ and address, giving on its boletos 0,7 % of discount and
// 0,33 % of interest a day; Itaú account 12345-7 of agency 0057 with
// portfolio 8 of code 109, its counter at 300.
class BoletosNotaPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, PERCDESCONTOBOLETOS, PERCMORABOLETOS)"
        " values (1, 0.7, 0.33) matching (FK_EMPRESA)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, GERAFINANCEIRO) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S', 'S')",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, NOTASAIDASEMPEDIDO = 'S' where FK_EMPRESAS = 1",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 6, 1)",
        "update EMPRESAS set NOME = 'EMPRESA EMISSORA LTDA', CNPJ = '11.222.333/0001-81', ENDERECO = 'RUA DA EMPRESA',"
        " NUMERO = '10', BAIRRO = 'CENTRO', MUNICIPIO = 'CAMPINAS', CEP = '13000-000', FK_ESTADOS = (select first 1 PK"
        " from ESTADOS where SIGLAESTADOS = 'SP') where PK = 1",
    });
    Sessao.Executa(CarteiraItau109);
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  void TearDown() override { RotinasNotaSaida() = {}; }

  static void Clica(TComponent& Tela, const std::string& Botao) {
    auto* B = DriverBoletosTcp::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverBoletosTcp::Clica(*B);
  }
  // The text typed into the control (a lookup's edit), left with Tab.
  static void DigitaNoControle(TWinControl* C, const std::string& Texto) {
    ASSERT_NE(C, nullptr);
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    DriverBoletosTcp::Clica(*C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverBoletosTcp::Digita(Texto);
    DriverBoletosTcp::Pressiona(Teclas::VK_TAB);
  }
  static void MostraPagina(TCadNotaFiscalSaida& Tela, const std::string& Nome) {
    auto* Pagina = DriverBoletosTcp::Procura<TTabSheet>(Tela, Nome);
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The invoice form opened on that invoice (0: none), Acao run on it.
  void NaTela(int Nota, const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    bool Abriu = false;
    Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, Nota, 0, "");
    EXPECT_TRUE(Abriu);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
};

}  // namespace

TEST_F(BoletosNotaPeloServidor, TresParcelasComBoletosLidosDoPdfERemessa) {
  ASSERT_TRUE(Sessao.PorTcp());
  const int Cliente = NovoCliente("700", "MERCADO CENTRAL LTDA", {{"CNPJ", "11.444.777/0001-61"}});
  Sessao.Executa({"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO,"
                  " CIDADE, CEP, FK_ESTADOS) values (9001, " + std::to_string(Cliente) + ", 3, 'AV BRASIL', '500',"
                  " 'CENTRO', 'CAMPINAS', '13010-000', (select first 1 PK from ESTADOS where SIGLAESTADOS = 'SP'))"});
  const int Tubo = NovoProduto("P700", "TUBO");

  // The invoice of 1.000,00 typed with condition 60 and saved.
  NaTela(0, [&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    DigitaNoControle(Tela.ControleDoCampo("FK_ENTIDADES"), "700");
    EnderecoFaturamentoCompleto(Tela);
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    I.Append();
    I.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
    I.FieldByName("CODITEM").SetAsInteger(1);
    I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(Tubo);
    I.FieldByName("CODIGOPRODUTO").SetAsString("P700");
    I.FieldByName("QUANTIDADEITEM").SetAsString("1");
    I.FieldByName("VALORTOTAL").SetAsString("1000.00");
    I.FieldByName("GERAFINANCEIRO").SetAsString("S");
    I.Post();
    MostraPagina(Tela, "TSTotais");
    DigitaNoControle(Tela.ControleDoCampo("TOTALMERCADORIAS"), "1000");
    DigitaNoControle(Tela.ControleDoCampo("TOTALNOTASAIDA"), "1000");
    MostraPagina(Tela, "TSFinanceiro");
    DigitaNoControle(Tela.ControleDaLinha("TitulosReceber", "FK_CONDICAOPAGAMENTO"), "60");
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    if (Tela.Barra().Modo() == 1) {
      Amb.Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    }
  });
  const std::string Nota = Sessao.Valor("select PK from NOTAFISCALSAIDA");
  ASSERT_NE(Nota, "nenhuma");
  const std::string Parcelas = "select P.PK, P.DOCUMENTOPARCELA, P.VALORTOTAL, P.FK_TIPOPAGAMENTORECEBIMENTO,"
                               " P.DATAVENCIMENTO from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK ="
                               " P.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALSAIDA = " + Nota +
                               " order by P.NUMERODAPARCELA";
  const TLinhas Lidas = Sessao.Linhas(Parcelas);
  ASSERT_EQ(Lidas.size(), 3u);
  // 1.000,00 / 3 is 333,33, the last installment the rest.
  const std::string Valores[] = {"333.33", "333.33", "333.34"};
  for (size_t K = 0; K < 3; ++K) {
    EXPECT_EQ(Lidas[K][2], Valores[K]);
    EXPECT_EQ(Lidas[K][3], "6");
  }

  // "Boletos": the title has no portfolio, so the dialog asks for one; the
  // three boletos printed into one PDF.
  const std::string Pdf = Amb.Filas / "Boletos.pdf";
  const size_t Vistas = Amb.Mensagens().size();
  NaTela(std::stoi(Nota), [&](TCadNotaFiscalSaida& Tela) {
    MostraPagina(Tela, "TSFinanceiro");
    Amb.Driver.QuandoAbrir([](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Seleção de Carteira da Conta Corrente");
      DigitaNoControle(DriverBoletosTcp::Procura<TWinControl>(F, "DbLCBContaCorrente"), "12345");
      DigitaNoControle(DriverBoletosTcp::Procura<TWinControl>(F, "DbLCBCarteira"), "109");
      Clica(F, "BtnConfirma");
    });
    Amb.Configura([](TLibConfigImpressao& Config) {
      DriverBoletosTcp::Clica(*Config.CKArquivo);
      // The PDF is read here, not shown.
      if (Config.CKVisualizar->Checked()) DriverBoletosTcp::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    Amb.Driver.QuandoAbrir([](TCustomForm& Form) {
      if (auto* Timer = DriverBoletosTcp::Procura<TTimer>(Form, "Timer")) Timer->Dispara();
    });
    Clica(Tela, "BtnEmiteBoletos");
  });
  EXPECT_EQ(Amb.Mensagens().size(), Vistas) << Amb.Mensagens().back();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  EXPECT_EQ(InfoPdf(Pdf)["Pages"], "3");

  // One boleto per installment on portfolio 8, numbered 301 to 303.
  const TLinhas Boletos = Sessao.Linhas(
      "select L.FK_PARCPAGARRECEBER, B.NOSSONUMERO, B.DIGITOVERIFICADOR, B.NUMERODOCUMENTO, B.VENCIMENTO,"
      " B.FK_CARTEIRASCONTACORRENTE from BOLETOS B join BOLETOPARCPAGARRECEBER L on L.FK_BOLETOS = B.PK order by B.PK");
  ASSERT_EQ(Boletos.size(), 3u);
  for (size_t K = 0; K < 3; ++K) {
    SCOPED_TRACE(K);
    EXPECT_EQ(Boletos[K][0], Lidas[K][0]);
    EXPECT_EQ(Boletos[K][1], std::to_string(301 + K));
    EXPECT_EQ(Boletos[K][4], Lidas[K][4]);
    EXPECT_EQ(Boletos[K][5], "8");
  }
  EXPECT_EQ(Sessao.Linhas("select NUMEROULTIMOBOLETO from CARTEIRASCONTACORRENTE where PK = 8"), (TLinhas{{"303"}}));

  // The titles as the layout builds them, each against its page.
  TDMBoletos Modulo;
  ASSERT_EQ(Modulo.AbreBoletosEmitir(std::stoi(Nota)), std::vector<int>{8});
  Modulo.ConfiguraBancoBeneficiario(8);
  Modulo.CarregaTitulos(8);
  TVEZuBoleto& Componente = Modulo.VeZuBoletos;
  ASSERT_EQ(Componente.ListadeBoletos.Quantidade(), 3u);
  const std::vector<TPalavra> Palavras = ::Palavras(Pdf);
  std::vector<std::string> ComDigito;
  for (size_t K = 0; K < 3; ++K) {
    SCOPED_TRACE(K);
    const TVEZuTitulo& Titulo = Componente.ListadeBoletos.PegaTitulo(K);
    const std::string Codigo = Componente.Banco.MontaCodigoBarras(Titulo);
    ASSERT_EQ(Codigo.size(), 44u);
    EXPECT_EQ(LeCodigos(Pdf, static_cast<int>(K) + 1), std::vector<std::string>{"I2/5:" + Codigo});
    // Bank, currency and value; the free field: portfolio, nosso número and
    // its DAC, agency, account and its DAC, "000".
    const std::string NossoNumero = "00000" + Boletos[K][1];
    EXPECT_EQ(Codigo.substr(0, 4), "3419");
    // The value in cents in 10 digits: 333,33 is "0000033333", 333,34 "0000033334".
    const std::string Centavos = K < 2 ? "0000033333" : "0000033334";
    EXPECT_EQ(Codigo.substr(9, 10), Centavos);
    EXPECT_EQ(Codigo.substr(19, 3) + Codigo.substr(22, 8) + Codigo.substr(31, 4) + Codigo.substr(35, 5) +
                  Codigo.substr(41),
              "109" + NossoNumero + "0057" + "12345" + "000");
    const std::string Dac(1, Codigo[30]);
    EXPECT_EQ(Dac, Boletos[K][2]);
    EXPECT_EQ(Componente.Banco.CalculaDigitoNossoNumero(Titulo), Boletos[K][2]);
    EXPECT_EQ(Codigo.substr(40, 1), "7");
    EXPECT_EQ(Codigo[4] - '0', Modulo11GeralBoleto(Codigo));
    // The typed line printed on the page, from the same barcode.
    const std::string Linha = Componente.Banco.MontaLinhaDigitavel(Codigo, Titulo);
    const std::string Pagina = TextoDaPagina(Palavras, static_cast<int>(K) + 1);
    EXPECT_NE(Pagina.find(Linha), std::string::npos) << Linha;
    EXPECT_NE(Pagina.find(K < 2 ? "333,33" : "333,34"), std::string::npos) << Pagina;
    std::string Digitos;
    for (char C : Linha)
      if (C >= '0' && C <= '9') Digitos += C;
    ASSERT_EQ(Digitos, LinhaDigitavelDoCodigo(Codigo));
    // The typed line's fifth field: the due date factor and the same 10 digits of cents.
    EXPECT_EQ(Digitos.substr(33, 4), Codigo.substr(5, 4));
    EXPECT_EQ(Digitos.substr(37), Centavos);
    // Itaú's DACs weigh agency, account, portfolio and nosso número, and
    // agency and account; the typed line's fields end in their digits.
    ComDigito.insert(ComDigito.end(), {"0057" "12345" "109" + NossoNumero + Dac, "0057" "12345" "7",
                                       Digitos.substr(0, 10), Digitos.substr(10, 11), Digitos.substr(21, 11)});
  }
  const std::vector<std::string> Julgados = LuhnPeloStdnum(ComDigito);
  ASSERT_EQ(Julgados.size(), ComDigito.size());
  for (size_t K = 0; K < ComDigito.size(); ++K)
    EXPECT_EQ(Julgados[K], "V " + ComDigito[K].substr(ComDigito[K].size() - 1)) << ComDigito[K];

  // The CNAB 400 remittance of the three titles written to its file.
  Componente.DirArqRemessa = std::filesystem::path(Pdf).parent_path().string();
  TVEZuBancoClass& Layout = Componente.Banco.BancoClass();
  const std::string Remessa = Layout.MontaNomeArquivoRemessa();
  {
    TVEZuArquivoRemessa Arquivo(Componente, Remessa);
    Layout.MontaCabecalhoRemessa400(1, Arquivo);
    for (size_t K = 0; K < 3; ++K) Layout.MontaDetalheRemessa400(Componente.ListadeBoletos.PegaTitulo(K), Arquivo);
    Layout.MontaRodapeRemessa400(Arquivo);
    Arquivo.Conclui();
  }
  const std::vector<std::string> Registros = LeArquivoRetorno(Remessa);
  // Header, one detail record per title, trailer.
  ASSERT_EQ(Registros.size(), 5u);
  for (const std::string& R : Registros) EXPECT_EQ(R.size(), 400u) << R;
  EXPECT_EQ(Registros.front().substr(0, 1) + Registros.back().substr(0, 1), "09");
  for (size_t K = 0; K < 3; ++K) {
    SCOPED_TRACE(K);
    const std::string& R = Registros[K + 1];
    std::string Documento = Boletos[K][3];
    Documento.resize(10, ' ');
    const std::string& V = Boletos[K][4];
    // Kind, agency and account, nosso número, portfolio, document, due date, value.
    EXPECT_EQ(R.substr(0, 1) + R.substr(17, 4) + R.substr(23, 6) + R.substr(62, 8) + R.substr(83, 3) +
                  R.substr(110, 10) + R.substr(120, 6) + R.substr(126, 13),
              "1" "0057" "123457" + ("00000" + Boletos[K][1]) + "109" + Documento + V.substr(0, 2) + V.substr(3, 2) +
                  V.substr(8, 2) + (K < 2 ? "0000000033333" : "0000000033334"));
    // Interest a day, 0,33 % of 333,33 (1,099989) or of 333,34 (1,100022): 1,10;
    // discount, 0,7 % of 333,33 (2,333310) or of 333,34 (2,333380): 2,33; no rebate.
    EXPECT_EQ(R.substr(160, 13), "0000000000110");
    EXPECT_EQ(R.substr(179, 13), "0000000000233");
    EXPECT_EQ(R.substr(205, 13), "0000000000000");
  }

  // "&Receber" on the query opened for the title, its three installments
  // marked: "Valor Pago" 333,33 in cash reaches the first one only.
  const std::string Titulo = Sessao.Valor("select PK from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = " + Nota);
  std::string Proposto;
  Amb.Driver.QuandoAbrir([](TCustomForm& Espera) {
    if (auto* Timer = DriverBoletosTcp::Procura<TTimer>(Espera, "Timer")) Timer->Dispara();
  });
  Amb.Driver.QuandoAbrir([&](TCustomForm& Consulta) {
    Amb.Driver.QuandoAbrir([&](TCustomForm& Baixa) {
      EXPECT_EQ(Baixa.Caption(), "Baixa de Títulos Pendentes do Cliente");
      auto* Valor = DriverBoletosTcp::Procura<TCustomEdit>(Baixa, "DbENValorReceber");
      ASSERT_NE(Valor, nullptr);
      Proposto = Utf8::Apara(Valor->Text());
      DigitaNoControle(DriverBoletosTcp::Procura<TWinControl>(Baixa, "DbLCBTipoRecebimento"), "1");
      DigitaNoControle(Valor, "333,33");
      DigitaNoControle(DriverBoletosTcp::Procura<TWinControl>(Baixa, "ENValorRecebidoGrande"), "400,00");
      Clica(Baixa, "BtnConfirma");
    });
    Clica(Consulta, "BtnReceber");
    if (Consulta.ModalResult() == mrNone) Clica(Consulta, "BtnSair");
  });
  const Currency Recebido = AbreConTitulosPendentesCliente(nullptr, "", 0, Cliente, false, std::stoi(Titulo));
  EXPECT_EQ(Amb.Mensagens().size(), Vistas) << Amb.Mensagens().back();
  EXPECT_EQ(Proposto, "1.000,00");
  EXPECT_EQ(Recebido.ParaTexto(2), "333.33");
  const std::string Hoje = FormatDateTime("dd/mm/yyyy", Date());
  EXPECT_EQ(Sessao.Linhas("select P.PK, P.VALOREMABERTOPARCELA, S.FK_STATUS from PARCPAGARRECEBER P"
                          " join PROC_STATUSATUALPARCTITULO(P.PK) S on 1 = 1 where P.FK_TITULOPAGARRECEBER = " +
                          Titulo + " order by P.NUMERODAPARCELA"),
            (TLinhas{{Lidas[0][0], "0.00", "11"}, {Lidas[1][0], "333.33", "1"}, {Lidas[2][0], "333.34", "1"}}));
  EXPECT_EQ(Sessao.Linhas("select B.FK_PARCELAPAGARRECEBER, B.VALORBAIXA, B.BAIXATOTAL, H.FK_STATUSPARCPAGARRECEBER,"
                          " H.DATA, X.VALORPAGOBAIXA, X.FK_TIPOPAGAMENTORECEBIMENTO from PARCELASPAGASBAIXA B"
                          " join BAIXAPAGARRECEBER X on X.PK = B.FK_BAIXAPAGARRECEBER"
                          " left join HISTORICOPARCPAGARRECEBER H on H.FK_PARCELASPAGASBAIXA = B.PK"),
            (TLinhas{{Lidas[0][0], "333.33", "S", "11", Hoje, "333.33", "1"}}));
}
