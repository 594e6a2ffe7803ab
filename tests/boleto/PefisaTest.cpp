// PEFISA: check digit with "P", free field, printed fields, the CNAB 400
// header, 710-character detail and message record, the return reader with
// its motives and a round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "boleto/banks/Pefisa.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

void Prepara(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBancoPefisa);
  Boleto.Cedente.CodigoTransmissao = "000000392327";
}

TVEZuTitulo& NovoTitulo(TVEZuBoleto& Boleto, const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("9");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF" + NossoNumero;
  T.SeuNumero = "PED-" + NossoNumero;
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto("200"));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua São Bento";
  T.Sacado.Numero = "12";
  T.Sacado.Complemento = "sala 3";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "São Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310-100";
  T.Sacado.Email = "contas@pagadora.com.br";
  return T;
}

std::vector<std::string> Detalhe(TVEZuBoleto& Boleto, const TVEZuTitulo& Titulo) {
  std::vector<std::string> Remessa;
  Boleto.Banco.BancoClass().MontaDetalheRemessa400(Titulo, Remessa);
  return Remessa;
}

}  // namespace

TEST(Pefisa, DigitoCampoLivreECamposImpressos) {
  TVEZuBoleto Boleto;
  Prepara(Boleto);
  // Carteira "09" and the nosso número, weights 2 to 7 from the right.
  const struct {
    const char* NossoNumero;
    const char* Digito;
  } Casos[] = {
      {"1", "P"},  // sum 56, remainder 1
      {"2", "8"},  // sum 58, remainder 3
      {"6", "0"},  // sum 66, remainder 0
      {"9", "5"},  // sum 72, remainder 6
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(NovoTitulo(Boleto, C.NossoNumero)), C.Digito);
  }
  TVEZuTitulo& Um = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(Um), "0090000000001 P");
  EXPECT_EQ(Posicoes(Detalhe(Boleto, Um)[0], 63, 74), "00000000001P");

  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.MontaCampoLivre(Um), "000004567890" "0000000001" "09" "4");
  Boleto.Cedente.ResponEmissao = tbBancoEmite;
  EXPECT_EQ(Banco.MontaCampoLivre(Um), "000004567890" "0000000001" "09" "3");
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(Um);
  EXPECT_EQ(Codigo.substr(0, 3), "174");
  EXPECT_EQ(Codigo.substr(19), Banco.MontaCampoLivre(Um));
  EXPECT_EQ(Banco.PegaAgenciaContaImpressa(Um), "0278/4567890");
  EXPECT_EQ(Um.LocalPagamento, "Pagavel em toda rede bancaria");
  EXPECT_EQ(MensagemDe([&] { Banco.MontaCabecalhoRemessa240(1); }), "Não implementado CNAB240");
}

TEST(Pefisa, CabecalhoEDetalhe) {
  TVEZuBoleto Boleto;
  Prepara(Boleto);
  Boleto.Cedente.Logradouro = "Av. Paulista";
  Boleto.Cedente.NumeroRes = "1000";
  Boleto.Cedente.UF = "SP";
  TVEZuTitulo& T = NovoTitulo(Boleto, "1");
  T.Ocorrencia.Tipo = toRemessaAlterarUsoEmpresa;
  T.EspecieDoc = "rec";
  T.ValorDesconto2 = Currency::DeTexto("3.5");
  T.DataDesconto2 = EncodeDate(2025, 3, 10);
  T.TipoPagamento = tpagAceitaValoresEntreMinimoMaximo;
  T.ValorMinPagamento = Currency::DeTexto("50");
  T.ValorMaxPagamento = Currency::DeTexto("200");
  T.QtdePagamentoParcial = 3;
  T.DiasDeProtesto = 5;
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(12, Remessa);
  Banco.MontaDetalheRemessa400(T, Remessa);
  ASSERT_EQ(Remessa.size(), 2u);
  EXPECT_TRUE(LargurasCorretas({Remessa[0]}, 400));
  EXPECT_TRUE(LargurasCorretas({Remessa[1]}, 710));
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 46, "000004567890        "},
                              {47, 79, "EMPRESA ACAO LTDA             174"},
                              {95, 100, "030325"},
                              {387, 400, "00000012000001"}});
  const std::string& D = Remessa[1];
  ConfereTrechos(D, {{1, 37, "10211222333000181000000392327        "},
                     {38, 62, "PED-1                    "},
                     {63, 74, "00000000001P"},
                     {107, 120, "0907NF1       "},
                     {121, 139, "200325" "0000000020000"},
                     {148, 156, "05N010325"},
                     {161, 173, "0000000000000"},
                     {174, 179, "000000"},
                     {219, 234, "0211222333000181"},
                     {235, 274, "PAGADORA ACAO LTDA                      "},
                     {275, 314, "RUA SAO BENTO 12 SALA 3                 "},
                     {315, 351, "CENTRO      01310100SAO PAULO      SP"},
                     {382, 400, "000 00000005 000002"},
                     {401, 416, "0211222333000181"},
                     {417, 456, "EMPRESA ACAO LTDA                       "},
                     {457, 496, "AV. PAULISTA 1000                       "},
                     {497, 521, "SAO PAULO      SP01310100"},
                     {522, 545, "CONTAS@PAGADORA.COM.BR  "},
                     {642, 660, "100325" "0000000000350"},
                     {661, 679, std::string(19, ' ')},
                     {680, 710, "2V" "0000000005000" "0000000020000" " 03"}});
}

TEST(Pefisa, MultaEJurosDoDia) {
  TVEZuBoleto Boleto;
  Prepara(Boleto);
  const struct {
    const char* Caso;
    double Multa;
    bool Fixa;
    const char* Valor;
    TVEZuCodigoMoraJuros Codigo;
    const char* Mora;
    const char* Posicoes382a384;
    const char* JurosDoDia;
  } Casos[] = {
      {"fixed 5.00 on 200.00: 2.5 to even", 5, true, "200", cjValorDia, "0", "202", "0000000000000"},
      {"fixed on a value of 0", 5, true, "0", cjValorDia, "0", "200", "0000000000000"},
      {"percent 3.5 to even", 3.5, false, "100", cjValorDia, "0", "204", "0000000000000"},
      {"monthly rate 3% on 1000.00", 0, false, "1000", cjTaxaMensal, "3", "000", "0000000000100"},
      {"monthly amount 10.00", 0, false, "1000", cjValorMensal, "10", "000", "0000000000033"},
      {"daily rate 0.125% on 1000.00: 1.25", 0, false, "1000", cjTaxaDiaria, "0.125", "000",
       "0000000000125"},
      {"daily amount as given", 0, false, "1000", cjValorDia, "0.45", "000", "0000000000045"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuTitulo& T = NovoTitulo(Boleto, "1");
    T.PercentualMulta = C.Multa;
    T.MultaValorFixo = C.Fixa;
    T.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    T.CodigoMoraJuros = C.Codigo;
    T.ValorMoraJuros = Currency::DeTexto(C.Mora);
    const std::string D = Detalhe(Boleto, T)[0];
    EXPECT_EQ(Posicoes(D, 382, 384), C.Posicoes382a384);
    EXPECT_EQ(Posicoes(D, 161, 173), C.JurosDoDia);
  }
}

TEST(Pefisa, MensagemENumeros) {
  TVEZuBoleto Boleto;
  Prepara(Boleto);
  TVEZuTitulo& UmaLinha = NovoTitulo(Boleto, "1");
  UmaLinha.Mensagem = {"Só a primeira"};
  EXPECT_EQ(Detalhe(Boleto, UmaLinha).size(), 1u);

  TVEZuTitulo& DuasLinhas = NovoTitulo(Boleto, "2");
  DuasLinhas.Mensagem = {"Primeira", "Não receber após o vencimento"};
  const std::vector<std::string> Remessa = Detalhe(Boleto, DuasLinhas);
  ASSERT_EQ(Remessa.size(), 2u);
  EXPECT_TRUE(LargurasCorretas({Remessa[1]}, 400));
  ConfereTrechos(Remessa[1], {{1, 81, "2" + PreencheDireita("NAO RECEBER APOS O VENCIMENTO", 80)},
                              {82, 365, std::string(284, ' ')},
                              {366, 400, "NF2       200325" "0000000020000" "000002"}});

  TVEZuTitulo& SemSeuNumero = NovoTitulo(Boleto, "3");
  SemSeuNumero.SeuNumero.clear();
  EXPECT_EQ(Posicoes(Detalhe(Boleto, SemSeuNumero)[0], 38, 62), PreencheDireita("NF3", 25));
  TVEZuTitulo& SemDocumento = NovoTitulo(Boleto, "4");
  SemDocumento.NumeroDocumento.clear();
  EXPECT_EQ(Posicoes(Detalhe(Boleto, SemDocumento)[0], 111, 120), "PED-4     ");
}

TEST(Pefisa, ComandosEEspecies) {
  TVEZuBoleto Boleto;
  Prepara(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Codigo;
  } Comandos[] = {{toRemessaRegistrar, "01"},
                  {toRemessaBaixar, "02"},
                  {toRemessaCancelarAbatimento, "05"},
                  {toRemessaAlterarUsoEmpresa, "07"},
                  {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
                  {toRemessaOutrasAlteracoes, "31"}};
  for (const auto& C : Comandos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteOcorrenciaRemessaParaCodigo(C.Tipo), C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(std::stoi(C.Codigo)), C.Tipo);
  }
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(3), toRemessaRegistrar);
  const struct {
    const char* Especie;
    const char* Codigo;
  } Especies[] = {{"dm", "01"}, {"CPS", "17"}, {"OUT", "99"}, {" DM", " DM"}, {"XX", "XX"}};
  TVEZuTitulo& T = NovoTitulo(Boleto, "1");
  for (const auto& E : Especies) {
    SCOPED_TRACE(E.Especie);
    T.EspecieDoc = E.Especie;
    EXPECT_EQ(Banco.PegaCodigoEspecieDoc(T), E.Codigo);
  }
  auto& Pefisa = dynamic_cast<TVEZuBancoPefisa&>(Banco);
  EXPECT_EQ(Pefisa.PegaCodigoTipoPagamento(tpagAceitaQualquerValor), "1");
  EXPECT_EQ(Pefisa.PegaCodigoTipoPagamento(tpagSomenteValorMinimo), "4");
  EXPECT_EQ(Pefisa.PegaCodigoTipoPagamento(tpagNaoAceitaValorDivergente), "3");
}
