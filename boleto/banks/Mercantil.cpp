/*
 * Builds a title's numbers, barcode and CNAB 400 records from one shared piece, a 15-character
 * field that joins agency, modality, carteira, nosso número and check digit. The barcode embeds
 * that field, the printed number is cut from it and the detail record carries it whole, so a
 * change to its widths reaches all three. Records go into the remittance in order, header first,
 * because a detail takes its sequence number from how many are already there. The CNAB 240 methods
 * only raise.
 */
#include "boleto/banks/Mercantil.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

constinit const LayoutBanco LayoutMercantil{
    .Numero = 389,
    .Digito = 1,
    .Nome = "Banco Mercantil",
    .TamanhoCarteira = 2,
    .TamanhoMaximoNossoNum = 6,
    .Cria = CriaLayout<TVEZuBancoMercantil>,
};

namespace {

// Commands of the CNAB 400 detail; another kind is "01".
std::string ComandoRemessa(TVEZuTipoOcorrencia Tipo) {
  // The codes here and the cases of ConverteCodigoParaOcorrenciaRemessa mirror each other; a
  // command added to one belongs in the other too.
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtestoBaixa: return "18";
    case toRemessaCancelarInstrucaoProtesto: return "19";
    case toRemessaAlterarNumeroControle: return "08";
    case toRemessaOutrasOcorrencias: return "31";
    // A kind without a row goes out as "01", the same command as a registration.
    default: return "01";
  }
}

}  // namespace

TVEZuBancoMercantil::TVEZuBancoMercantil(TVEZuBanco& Banco, const LayoutBanco& Layout)
    : TVEZuBancoClass(Banco, Layout) {}

std::string TVEZuBancoMercantil::PegaModalidade(const TVEZuTitulo& Titulo) {
  const std::string Modalidade = Utf8::Apara(Titulo.VEZuBoleto.Cedente.Modalidade);
  // Blanks around it are trimmed before counting, so " 22 " is accepted; one or three characters
  // fall back to "22". The fixed width matters to the field and to the barcode.
  return Utf8::Tamanho(Modalidade) == 2 ? Modalidade : "22";
}

std::string TVEZuBancoMercantil::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  // The calculator is a member used again for each title, so its settings are reset before the
  // weight and number are given.
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.PesoAtual = 2;
  // The modality goes through PegaModalidade here as well, so the digit covers the same modality
  // that the field shows.
  VEZuCalcDigito.Numero = Titulo.VEZuBoleto.Cedente.Agencia() + PegaModalidade(Titulo) +
                          Titulo.Carteira() + PreencheDireita(Titulo.NossoNumero(), 6, U'0');
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoMercantil::MontaCampoNossoNumero(const TVEZuTitulo& Titulo) {
  // Widths 4 + 2 + 2 + 6 + 1 = 15, the size of the detail's field at position 63.
  return PreencheDireita(Titulo.VEZuBoleto.Cedente.Agencia(), 4, U'0') + PegaModalidade(Titulo) +
         PreencheEsquerda(Titulo.Carteira(), 2) + PreencheDireita(Titulo.NossoNumero(), 6, U'0') +
         CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoMercantil::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  // 43 characters without the check digit: bank 3, currency 1, due-date factor 4, value 10,
  // nosso-número field 15, beneficiary code 9 and a last one that is "0" with a discount and "2"
  // without.
  const std::string Barras =
      std::to_string(Numero) + "9" + CalculaFatorVencimento(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 10) + MontaCampoNossoNumero(Titulo) +
      PreencheDireita(Titulo.VEZuBoleto.Cedente.CodigoCedente, 9, U'0') +
      (Titulo.ValorDesconto > Currency() ? "0" : "2");
  // The check digit is computed over the 43 characters and then put in fifth place, after bank and
  // currency, which makes 44.
  return Barras.substr(0, 4) + CalculaDigitoCodigoBarras(Barras) + Barras.substr(4);
}

std::string TVEZuBancoMercantil::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  // Skips the 4 characters of the agency; the 11 left are modality, carteira, number and digit.
  return Utf8::Copia(MontaCampoNossoNumero(Titulo), 4, 11);
}

std::string TVEZuBancoMercantil::PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Titulo.VEZuBoleto.Cedente;
  return C.Agencia() + "-" + C.AgenciaDigito + "/" + C.CodigoCedente;
}

TVEZuTipoOcorrencia TVEZuBancoMercantil::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  switch (Codigo) {
    case 2: return toRemessaBaixar;
    case 4: return toRemessaConcederAbatimento;
    case 5: return toRemessaCancelarAbatimento;
    case 6: return toRemessaAlterarVencimento;
    case 8: return toRemessaAlterarNumeroControle;
    case 9: return toRemessaProtestar;
    case 18: return toRemessaCancelarInstrucaoProtestoBaixa;
    case 19: return toRemessaCancelarInstrucaoProtesto;
    case 31: return toRemessaOutrasOcorrencias;
    // Takes code 1 and unknown codes alike, the counterpart of the "01" that ComandoRemessa gives
    // by default.
    default: return toRemessaRegistrar;
  }
}

void TVEZuBancoMercantil::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                   TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  using enum TFormatoCnab;
  // The sequence number is fixed at 1, so this record has to be the first of the file.
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, InicioCabecalho400(), {
      {27, 4, Alfa, SoDigitos(C.Agencia())},
      {31, 15, Digitos, C.CNPJCPF()},
      {46, 1, Alfa},
      {47, 30, Alfa, C.Nome},
      {77, 3, Alfa, "389"},
      {80, 15, Alfa, "BANCO MERCANTIL"},
      {95, 6, Data, Boleto().Relogio()},
      {101, 281, Alfa},
      {382, 5, Alfa, "01600"},
      {387, 3, Alfa},
      {390, 5, Inteiro, NumeroRemessa},
      {395, 6, Inteiro, 1},
  }));
}

void TVEZuBancoMercantil::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                 TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const TDateTime Vencimento = Titulo.Vencimento();
  using enum TFormatoCnab;
  // The ranges follow one another without a gap up to 400, so widening a field moves all those
  // after it. The fine's date is the day after the due date, as TDateTime counts in days. A title
  // without a discount date gets six zeros, since a date of 0 would otherwise be written as a real
  // day. With only the header in the remittance, size() + 1 numbers the first detail 2.
  Remessa.AcrescentaMaiusculas(MontaRegistroCnab(400, {
      {1, 1, Alfa, "1"},
      {2, 3, Alfa, Titulo.PercentualMulta > Currency(0) ? "092" : "000"},
      {5, 13, Inteiro, InteiroArredondado(Titulo.PercentualMulta, 2)},
      {18, 6, Data, Vencimento + 1},
      {24, 5, Alfa},
      {29, 9, Numerico, C.CodigoCedente},
      {38, 25, Numerico, Titulo.SeuNumero},
      {63, 15, Alfa, MontaCampoNossoNumero(Titulo)},
      {78, 5, Alfa},
      {83, 15, Digitos, C.CNPJCPF()},
      {98, 10, Valor, Titulo.ValorDocumento()},
      {108, 1, Alfa, "1"},
      {109, 2, Alfa, ComandoRemessa(Titulo.Ocorrencia.Tipo)},
      {111, 10, Alfa, Titulo.NumeroDocumento},
      {121, 6, Data, Vencimento},
      {127, 13, Valor, Titulo.ValorDocumento()},
      {140, 3, Alfa, "389"},
      {143, 5, Alfa, "00000"},
      {148, 2, Alfa, "01"},
      {150, 1, Alfa, Titulo.Aceite == acSim ? "S" : "N"},
      {151, 6, Data, Titulo.DataProcessamento},
      {157, 2, Alfa, Titulo.Instrucao1, U'0'},
      {159, 2, Alfa, Titulo.Instrucao2, U'0'},
      {161, 13, Valor, Titulo.ValorMoraJuros},
      {174, 6, Alfa, Titulo.DataDesconto > 0 ? Data6(Titulo.DataDesconto) : "000000"},
      {180, 13, Valor, Titulo.ValorDesconto},
      {193, 13, Inteiro, 0},
      {206, 13, Inteiro, 0},
      {219, 2, Alfa, CodigoTipoPessoa(S.Pessoa, "99")},
      {221, 14, Digitos, S.CNPJCPF},
      {235, 40, Alfa, S.NomeSacado},
      {275, 40, Alfa, S.Logradouro + S.Numero},
      {315, 12, Alfa, S.Bairro},
      {327, 8, Digitos, S.CEP},
      {335, 15, Alfa, S.Cidade},
      {350, 2, Alfa, S.UF},
      {352, 30, Alfa, S.SacadoAvalista.NomeAvalista},
      {382, 12, Alfa},
      {394, 1, Alfa, "1"},
      {395, 6, Inteiro, Remessa.size() + 1},
  }));
}

std::string TVEZuBancoMercantil::EscreveCabecalhoRemessa240(int) {
  throw EVEZuException("CNAB 240 não implementado.");
}

std::string TVEZuBancoMercantil::MontaDetalheRemessa240(const TVEZuTitulo&) {
  throw EVEZuException("CNAB 240 não implementado.");
}

std::string TVEZuBancoMercantil::MontaRodapeRemessa240(TVEZuRemessa) {
  throw EVEZuException("CNAB 240 não implementado.");
}
