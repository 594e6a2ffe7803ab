// The Unicred family: check digits, printed nosso número, free fields and
// barcodes of published boletos, the codes of the detail records.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Unicred.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

TVEZuTitulo& NovoTituloUnicred(TVEZuBoleto& Boleto, const std::string& Carteira,
                               const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  return T;
}

}  // namespace

TEST(Unicred, DigitoENossoNumeroImpresso) {
  const struct {
    TVEZuTipoCobranca Tipo;
    const char* Carteira;
    const char* NossoNumero;
    const char* Texto;
    const char* Digito;
    const char* Impresso;
  } Casos[] = {
      {cobUnicredRS, "9", "123", "090000000123", "7", "09/0000000123-7"},
      {cobUnicredRS, "9", "6", "090000000006", "0", "09/0000000006-0"},  // remainder 0
      {cobUnicredRS, "9", "1", "090000000001", "0", "09/0000000001-0"},  // remainder 1
      {cobUnicredRS, "9", "7", "090000000007", "9", "09/0000000007-9"},  // remainder 2
      {cobUnicredRS, "1234", "123", "230000000123", "7", "23/0000000123-7"},
      {cobUnicredRS, "21", "13871", "210000013871", "3", "21/0000013871-3"},
      {cobUnicredSC, "6", "2125525", "0600002125525", "6", "06/00002125525-6"},
      {cobUnicredSC, "9", "2", "0900000000002", "0", "09/00000000002-0"},  // remainder 1, no "P"
      {cobUnicredES, "1", "13871", "0000013871", "1", "0000013871-1"},
      {cobUnicredES, "1", "123", "0000000123", "6", "0000000123-6"},
      {cobUnicredES, "1", "10000000", "0010000000", "2", "0010000000-2"},  // weight 9
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Carteira) + "/" + C.NossoNumero);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, C.Tipo);
    TVEZuTitulo& T = NovoTituloUnicred(Boleto, C.Carteira, C.NossoNumero);
    TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
    EXPECT_EQ(Banco.MontaTextoDigitoNossoNumero(T), C.Texto);
    EXPECT_EQ(Banco.CalculaDigitoNossoNumero(T), C.Digito);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
  }
}

TEST(Unicred, SeletorECodigoDeBarrasDeBoletosPublicados) {
  const struct {
    TVEZuTipoCobranca Tipo;
    int Numero, Digito;
    const char* Nome;
    const char* Agencia;
    const char* Conta;
    const char* ContaGuardada;
    const char* Carteira;
    const char* NossoNumero;
    TDateTime Vencimento;
    const char* Valor;
    const char* CampoLivre;
    const char* CodigoBarras;
    const char* Linha;  // empty: not published
  } Casos[] = {
      {cobUnicredES, 136, 8, "UNICRED DO BRASIL", "1234", "12345", "0000012345", "1", "13871",
       EncodeDate(2012, 1, 24), "2952.95", "1234000012345700000138711",
       "13691522200002952951234000012345700000138711",
       "13691.23409 00012.345708 00001.387117 1 52220000295295"},
      {cobUnicredRS, 91, 4, "UNICRED", "1234", "12345", "0012345", "21", "13871",
       EncodeDate(2012, 1, 24), "2952.95", "1234000012345700000138713",
       "09194522200002952951234000012345700000138713", ""},
      {cobUnicredSC, 237, 2, "BRADESCO", "0278", "0039232", "0039232", "06", "2125525",
       EncodeDate(2011, 2, 5), "8280", "0278060000212552500392320",
       "23794486900008280000278060000212552500392320",
       "23790.27804 60000.212559 25003.923205 4 48690000828000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, C.Tipo);
    EXPECT_EQ(Boleto.Banco.Numero(), C.Numero);
    EXPECT_EQ(Boleto.Banco.Digito(), C.Digito);
    EXPECT_EQ(Boleto.Banco.Nome(), C.Nome);
    EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(),
              std::string("Pagar preferencialmente nas agencias do ") + C.Nome);
    Boleto.Cedente.AtribuiAgencia(C.Agencia);
    Boleto.Cedente.AtribuiConta(C.Conta);
    EXPECT_EQ(Boleto.Cedente.Conta(), C.ContaGuardada);
    TVEZuTitulo& T = NovoTituloUnicred(Boleto, C.Carteira, C.NossoNumero);
    T.AtribuiVencimento(C.Vencimento);
    T.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    EXPECT_EQ(Boleto.Banco.BancoClass().MontaCampoLivre(T), C.CampoLivre);
    const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
    EXPECT_EQ(Codigo, C.CodigoBarras);
    if (*C.Linha) {
      EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, T), C.Linha);
    }
  }
}

TEST(Unicred, ContaComDigitoXNaoDaCodigoDeBarras) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobUnicredRS);
  Boleto.Cedente.AtribuiAgencia("1234");
  Boleto.Cedente.ContaDigito = "X";
  TVEZuTitulo& T = NovoTituloUnicred(Boleto, "21", "13871");
  T.AtribuiVencimento(EncodeDate(2012, 1, 24));
  T.AtribuiValorDocumento(Currency::DeTexto("2952.95"));
  EXPECT_EQ(Boleto.Banco.BancoClass().MontaCampoLivre(T), "1234" "000039232X" "0000013871" "3");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }),
            "O código de barras montado pelo leiaute do banco UNICRED não tem 44 dígitos: confira "
            "a carteira, a agência, a conta e o nosso número do título.");
}

TEST(Unicred, CodigosDeMoraMultaEDesconto) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobUnicredES);
  TVEZuTitulo& T = NovoTituloUnicred(Boleto, "1", "1");
  auto& ES = dynamic_cast<TVEZuBancoUnicredES&>(Boleto.Banco.BancoClass());
  const struct {
    TVEZuCodigoMoraJuros Codigo;
    const char* Mora;
    const char* Mora400;
  } Moras[] = {
      {cjValorDia, "1", "1"},   {cjTaxaMensal, "2", "2"}, {cjIsento, "5", "5"},
      {cjValorMensal, "5", "3"}, {cjTaxaDiaria, "4", "4"},
  };
  for (const auto& C : Moras) {
    SCOPED_TRACE(static_cast<int>(C.Codigo));
    T.CodigoMoraJuros = C.Codigo;
    T.ValorMoraJuros = Currency(0);
    EXPECT_EQ(ES.PegaCodigoMora(T), C.Mora);
    EXPECT_EQ(ES.PegaCodigoMora400(T), "5");
    T.ValorMoraJuros = Currency::DeTexto("1.50");
    EXPECT_EQ(ES.PegaCodigoMora(T), C.Mora);
    EXPECT_EQ(ES.PegaCodigoMora400(T), C.Mora400);
  }
  const struct {
    TVEZuCodigoMulta Codigo;
    const char* Multa;
  } Multas[] = {{cmValorFixo, "1"}, {cmPercentual, "2"}, {cmIsento, "3"}};
  for (const auto& C : Multas) {
    SCOPED_TRACE(static_cast<int>(C.Codigo));
    T.CodigoMulta = C.Codigo;
    EXPECT_EQ(ES.PegaCodigoMulta(T), C.Multa);
    EXPECT_EQ(ES.PegaCodigoMulta400(T), C.Multa);
  }
  T.CodigoDesconto = cdSemDesconto;
  EXPECT_EQ(ES.PegaCodigoDesconto(T), "0");
  EXPECT_EQ(ES.PegaCodigoDesconto400(T), "0");
  T.CodigoDesconto = cdValorFixo;
  EXPECT_EQ(ES.PegaCodigoDesconto(T), "1");
  EXPECT_EQ(ES.PegaCodigoDesconto400(T), "1");
  EXPECT_EQ(ES.PegaTamanhoContaRetorno(), 12);
  EXPECT_EQ(ES.PegaCodigoCedenteCabecalho240(), "4567890");
}

TEST(Unicred, EspecieDoDocumentoNoLeiauteDeSantaCatarina) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobUnicredSC);
  TVEZuTitulo& T = NovoTituloUnicred(Boleto, "9", "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const struct {
    const char* Especie;
    const char* Codigo;
  } Casos[] = {
      {" DM ", "01"}, {"NP", "02"}, {"REC", "05"}, {"DS", "12"}, {"OU", "99"}, {"XY", "XY"},
      {"DMI", "Espécie de documento inválida para o leiaute do banco: DMI"},
      {"", "Espécie de documento inválida para o leiaute do banco: "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Especie);
    T.EspecieDoc = C.Especie;
    std::string Codigo;
    const std::string Mensagem = MensagemDe([&] { Codigo = Banco.PegaCodigoEspecieDoc(T); });
    EXPECT_EQ(Mensagem == "(nada)" ? Codigo : Mensagem, C.Codigo);
  }
}

TEST(Unicred, TabelasDeOcorrenciasComandosEMotivos) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobUnicredRS);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(21), toRetornoAcertoControleParticipante);
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoAcertoControleParticipante), "21");
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoAcertoControleParticipante),
            "21-Confirma Recebimento de Instrução de Não Protestar");
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(99), toRetornoOutrasOcorrencias);
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoOutrasOcorrencias), "");
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoRegistroConfirmado), "02-Entrada Confirmada");

  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Lido;
    TVEZuTipoOcorrencia Tipo;
    const char* Cnab240;
    const char* Cnab400;
  } Comandos[] = {
      {18, toRemessaCancelarInstrucaoProtestoBaixa, toRemessaCancelarInstrucaoProtestoBaixa, "25",
       "18"},
      {7, toRemessaAlterarControleParticipante, toRemessaAlterarControleParticipante, "22", "01"},
      {45, toRemessaRegistrar, toRemessaPedidoDeNegativacao, "01", "45"},
      {10, toRemessaRegistrar, toRemessaNaoProtestar, "01", "10"},
      {2, toRemessaBaixar, toRemessaConcederDesconto, "01", "01"},
  };
  for (const auto& C : Comandos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Lido);
    Boleto.LayoutRemessa = c240;
    EXPECT_EQ(Banco.ConverteOcorrenciaRemessaParaCodigo(C.Tipo), C.Cnab240);
    Boleto.LayoutRemessa = c400;
    EXPECT_EQ(Banco.ConverteOcorrenciaRemessaParaCodigo(C.Tipo), C.Cnab400);
  }

  const struct {
    TVEZuLayoutRemessa Layout;
    TVEZuTipoOcorrencia Tipo;
    int Codigo;
    const char* Texto;
  } Motivos[] = {
      {c240, toRetornoRegistroRecusado, 1, "01 - Código do Banco Inválido"},
      {c240, toRetornoRegistroRecusado, 123, "12 - Outros Motivos"},
      {c240, toRetornoLiquidado, 0, ""},
      {c400, toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
      {c400, toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
      {c400, toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
      {c400, toRetornoAbatimentoCancelado, 5, "05 - Outros Motivos"},
      {c400, toRetornoRegistroRecusado, 7, "07-Agencia\\Conta\\Digito invalido"},
  };
  for (const auto& C : Motivos) {
    SCOPED_TRACE(C.Texto);
    Boleto.LayoutRemessa = C.Layout;
    EXPECT_EQ(Banco.DescreveMotivoRejeicao(C.Tipo, C.Codigo), C.Texto);
  }
}
