// AILOS remittances: the CNAB 400 header, type "7" detail, type "5" fine
// record and trailer; the CNAB 240 file and lot headers, segments P, Q and
// R, and lot and file trailers.
#include <cmath>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Cecred.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

// The digits as a number, zeros on the left.
std::string NumeroDeCecred(const std::string& Texto, int Largura) {
  return ZerosEsquerda(NumeroDosDigitos(Texto), Largura);
}

// A date not set is written as zeros.
std::string DataCecred(const char* Mascara, TDateTime Valor) {
  if (Valor <= 0) return Zeros(static_cast<int>(std::string_view(Mascara).size()));
  return FormatDateTime(Mascara, Valor);
}

std::string OuZero(const std::string& Digito) { return Digito.empty() ? "0" : Digito; }

// The command of a remittance kind, in CNAB 400 and in CNAB 240.
constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Cnab400;
  const char* Cnab240;
} ComandosCecred[] = {
    {toRemessaBaixar, "02", "02"},
    {toRemessaConcederAbatimento, "04", "04"},
    {toRemessaCancelarAbatimento, "05", "05"},
    {toRemessaConcederDesconto, "01", "07"},
    {toRemessaCancelarDesconto, "32", "08"},
    {toRemessaAlterarVencimento, "06", "06"},
    {toRemessaProtestar, "09", "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "10", "10"},
    {toRemessaCancelarInstrucaoProtesto, "10", "11"},
    {toRemessaDispensarJuros, "11", "01"},
    {toRemessaAlterarNomeEnderecoSacado, "12", "31"},
    {toRemessaAlterarNumeroControle, "08", "01"},
    {toRemessaOutrasOcorrencias, "31", "01"},
    {toRemessaAlterarControleParticipante, "07", "01"},
    {toRemessaNegativacaoSerasa, "01", "93"},
    {toRemessaExcluirNegativacaoSerasa, "01", "94"},
};

std::string CodigoComandoCecred(const TVEZuTitulo& Titulo, TVEZuLayoutRemessa Layout) {
  for (const auto& Comando : ComandosCecred)
    if (Comando.Tipo == Titulo.Ocorrencia.Tipo)
      return Layout == c240 ? Comando.Cnab240 : Comando.Cnab400;
  return "01";
}

constexpr struct {
  const char* Especie;
  const char* Codigo;
} Especies400Cecred[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
    {"LC", "08"}, {"DS", "12"}, {"ND", "13"},
};

std::string Especie400(const std::string& Especie) {
  for (const auto& Linha : Especies400Cecred)
    if (Especie == Linha.Especie) return Linha.Codigo;
  return "00";
}

// Only carteiras 11 and 17 carry the title's characteristic.
std::string Caracteristica400(const TVEZuTitulo& Titulo) {
  const auto Carteira = InteiroDoTexto(Titulo.Carteira());
  if (!Carteira) throw EConvertError("'" + Titulo.Carteira() + "' não é um valor inteiro válido");
  if (*Carteira != 11 && *Carteira != 17) return Brancos(5);
  switch (Titulo.CaracTitulo) {
    case tcVinculada: return "02VIN";
    case tcDescontada: return "04DSC";
    case tcVendor: return "08VDR";
    default: return Brancos(5);
  }
}

std::string EmissaoDistribuicao(TVEZuResponEmissao Respon) {
  switch (Respon) {
    case tbCliEmite: return "22";
    case tbBancoEmite: return "11";
    case tbBancoReemite: return "41";
    case tbBancoNaoReemite: return "52";
    default:
      throw EVEZuException(
          "O CNAB 240 do AILOS não aceita a emissão pré-emitida pelo banco (tbBancoPreEmite): "
          "escolha outra responsabilidade de emissão no cedente.");
  }
}

std::string Carteira240(TVEZuCaracTitulo Carac) {
  switch (Carac) {
    case tcVinculada: return "2";
    case tcCaucionada: return "3";
    case tcDescontada: return "4";
    default: return "1";
  }
}

std::string TipoInscricaoCedente240(const TVEZuCedente& C) {
  return C.TipoInscricao == pJuridica ? "2" : "1";
}

}  // namespace

void TVEZuBancoCecred::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(Utf8::Maiusculas(
      "01REMESSA01COBRANCA" + Brancos(7) + NumeroDeCecred(C.Agencia(), 4) +
      Alfa(C.AgenciaDigito, 1) + NumeroDeCecred(C.Conta(), 8) + Alfa(C.ContaDigito, 1) + "000000" +
      Alfa(C.Nome, 30) + Alfa(ZerosEsquerda(Numero, 3) + Nome, 18) +
      DataCecred("ddmmyy", Boleto().Relogio()) + ZerosEsquerda(NumeroRemessa, 7) + Brancos(22) +
      NumeroDeCecred(C.Convenio, 7) + Brancos(258) + "000001"));
}

void TVEZuBancoCecred::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                              TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const std::string Comando = CodigoComandoCecred(Titulo, c400);
  const TDateTime Vencimento = Titulo.Vencimento();
  std::string Instrucao = "00", DiasProtesto = Brancos(2);
  if ((Comando == "01" || Comando == "09") && Titulo.DataProtesto > 0 &&
      Titulo.DataProtesto > Vencimento) {
    Instrucao = "06";
    DiasProtesto = ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2);
  } else if (Comando == "02") {
    Instrucao = "44";
  }
  const std::string Caracteristica = Caracteristica400(Titulo);
  const std::string Sequencia = ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);

  Remessa.push_back(Utf8::Maiusculas(
      "7" + std::string(C.TipoInscricao == pFisica ? "01" : "02") + Digitos(C.CNPJCPF(), 14) +
      NumeroDeCecred(C.Agencia(), 4) + Alfa(C.AgenciaDigito, 1) + NumeroDeCecred(C.Conta(), 8) +
      Alfa(C.ContaDigito, 1) + Digitos(C.Convenio, 7) + Alfa(Titulo.SeuNumero, 25) +
      PreencheEsquerda(MontaNossoNumeroCompleto(Titulo), 17) + "0000" + Brancos(7) +
      NumeroDeCecred(Utf8::Apara(C.Modalidade), 3) + Zeros(7) + Caracteristica +
      Alfa(Titulo.Carteira(), 2) + Comando + Alfa(Titulo.NumeroDocumento, 10) +
      DataCecred("ddmmyy", Vencimento) + ValorEmCentavos(Titulo.ValorDocumento(), 13) + "085" +
      "0000" + " " + Especie400(Titulo.EspecieDoc) + Aceite(Titulo) +
      DataCecred("ddmmyy", Titulo.DataDocumento) + Instrucao + "00" +
      ValorEmCentavos(Titulo.ValorMoraJuros, 13) + Zeros(6) +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + Zeros(13) +
      ValorEmCentavos(Titulo.ValorAbatimento, 13) + CodigoTipoPessoa(S.Pessoa, "00") +
      Digitos(S.CNPJCPF, 14) + Alfa(S.NomeSacado, 37) + Brancos(3) +
      Alfa(Utf8::Apara(S.Logradouro) + ", " + Utf8::Apara(S.Numero), 40) +
      Alfa(Utf8::Apara(S.Bairro), 12) + PreencheEsquerda(SoDigitos(S.CEP), 8, U' ') +
      Alfa(Utf8::Apara(S.Cidade), 15) + Alfa(S.UF, 2) +
      Alfa(Titulo.Mensagem.empty() ? std::string() : Titulo.Mensagem.front(), 40) + DiasProtesto +
      " " + Sequencia));

  if (Titulo.PercentualMulta <= 0) return;
  // The fine starts with the interest; an amount is written as its percent.
  const auto Percentual = std::llround(PercentualMultaDoTitulo(Titulo) * 100);
  Remessa.push_back(Utf8::Maiusculas("5" + std::string("99") + "2" +
                                     DataCecred("ddmmyy", Titulo.DataMoraJuros) +
                                     ZerosEsquerda(Percentual, 12) + Brancos(372) +
                                     ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6)));
}

void TVEZuBancoCecred::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(393) +
                    ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}

std::string TVEZuBancoCecred::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  QuantidadeSegmentosR = 0;
  QtdRegistrosLote = 0;
  ValorTotalTitulos = Currency();
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Inscricao = TipoInscricaoCedente240(C);
  const std::string DigitoAgenciaConta = Alfa(C.DigitoVerificadorAgenciaConta, 1);

  const std::string Arquivo = Banco + "0000" + "0" + Brancos(9) + Inscricao +
                              Digitos(C.CNPJCPF(), 14) + Alfa(C.Convenio, 20) +
                              Digitos(C.Agencia(), 5) + OuZero(C.AgenciaDigito) +
                              Digitos(C.Conta(), 12) + OuZero(C.ContaDigito) + DigitoAgenciaConta +
                              Alfa(RetiraAcentos(Utf8::Maiusculas(C.Nome)), 30) + Alfa(Nome, 30) +
                              Brancos(10) + "1" + DataCecred("ddmmyyyy", Agora) +
                              FormatDateTime("hhnnss", Agora) + ZerosEsquerda(NumeroRemessa, 6) +
                              ZerosEsquerda(LayoutVersaoArquivo, 3) + "00000" + Brancos(69);
  const std::string Lote =
      Banco + "0001" + "1" + "R" + "01" + Brancos(2) + ZerosEsquerda(LayoutVersaoLote, 3) + " " +
      Inscricao + Digitos(C.CNPJCPF(), 15) + Alfa(C.Convenio, 20) + Digitos(C.Agencia(), 5) +
      OuZero(C.AgenciaDigito) + Digitos(C.Conta(), 12) + OuZero(C.ContaDigito) +
      DigitoAgenciaConta + Alfa(C.Nome, 30) + Brancos(80) + ZerosEsquerda(NumeroRemessa, 8) +
      DataCecred("ddmmyyyy", Agora) + Zeros(8) + Brancos(33);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoCecred::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Comando = CodigoComandoCecred(Titulo, c240);
  const std::string Emissao = EmissaoDistribuicao(C.ResponEmissao);
  const std::string NossoNumero = MontaNossoNumeroCompleto(Titulo);
  const TDateTime Vencimento = Titulo.Vencimento();

  const bool ComMora = Titulo.ValorMoraJuros > Currency() && Titulo.DataMoraJuros > 0;
  std::string CodigoMora = "3";
  if (ComMora && Titulo.CodigoMoraJuros == cjValorDia) CodigoMora = "1";
  if (ComMora && Titulo.CodigoMoraJuros == cjTaxaMensal) CodigoMora = "2";
  const std::string ValorMora =
      Titulo.ValorMoraJuros > Currency() ? ValorEmCentavos(Titulo.ValorMoraJuros, 15) : Zeros(15);
  const bool ComDesconto = Titulo.ValorDesconto > Currency() && Titulo.DataDesconto > 0;
  const std::string ValorDesconto =
      Titulo.ValorDesconto > Currency() ? ValorEmCentavos(Titulo.ValorDesconto, 15) : Zeros(15);

  const std::string CodigoProtesto = PegaCodigoProtestoNegativacao(Titulo);
  DefineDadosProtesto(Titulo);
  const std::string DiasProtesto =
      DataProtestoNegativacao > 0 && DataProtestoNegativacao > Vencimento
          ? PreencheEsquerda(DiasProtestoNegativacao, 2)
          : "00";

  ValorTotalTitulos += Titulo.ValorDocumento();

  const auto Inicio = [&](const char* Segmento) {
    return Banco + "0001" + "3" + ZerosEsquerda(++QtdRegistrosLote, 5) + Segmento + " " + Comando;
  };
  std::string Registros =
      Inicio("P") + PreencheEsquerda(C.Agencia(), 5) + OuZero(C.AgenciaDigito) +
      PreencheEsquerda(C.Conta(), 12) + OuZero(C.ContaDigito) + " " + Alfa(NossoNumero, 20) +
      Carteira240(Titulo.CaracTitulo) + "1" + "1" + Emissao + Alfa(Titulo.NumeroDocumento, 15) +
      DataCecred("ddmmyyyy", Vencimento) + ValorEmCentavos(Titulo.ValorDocumento(), 15) + "00000 " +
      Alfa(Titulo.EspecieDoc == "DM" ? "02" : "04", 2) + Aceite(Titulo) +
      DataCecred("ddmmyyyy", Titulo.DataDocumento) + CodigoMora +
      (ComMora ? DataCecred("ddmmyyyy", Titulo.DataMoraJuros) : Zeros(8)) + ValorMora +
      (Titulo.CodigoDesconto == cdSemDesconto ? "0" : "1") +
      (ComDesconto ? DataCecred("ddmmyyyy", Titulo.DataDesconto) : Zeros(8)) + ValorDesconto +
      ValorEmCentavos(Titulo.ValorIOF, 15) + ValorEmCentavos(Titulo.ValorAbatimento, 15) +
      Alfa(Titulo.SeuNumero, 25) + CodigoProtesto + DiasProtesto + "2" + Brancos(3) + "09" +
      Zeros(10) + " ";
  Registros += "\r\n" + Inicio("Q") + (S.Pessoa == pJuridica ? "2" : "1") + Digitos(S.CNPJCPF, 15) +
               Alfa(S.NomeSacado, 40) +
               Alfa(S.Logradouro + " " + S.Numero + " " + S.Complemento, 40) + Alfa(S.Bairro, 15) +
               Digitos(S.CEP, 8) + Alfa(S.Cidade, 15) + Alfa(S.UF, 2) + "0" + Zeros(15) +
               Brancos(40) + "000" + Brancos(28);
  if (Titulo.PercentualMulta <= 0) return Registros;
  // The fine as an amount in cents (code 1) or as a percent with two decimals (code 2).
  const bool MultaEmValor = Titulo.CodigoMulta == cmValorFixo;
  const auto Multa =
      std::llround(Titulo.PercentualMulta *
                   (MultaEmValor ? static_cast<double>(Titulo.ValorDocumento().ParaReal()) : 100));
  ++QuantidadeSegmentosR;
  return Registros + "\r\n" + Inicio("R") + "0" + Zeros(8) + Zeros(15) + "0" + Zeros(8) +
         Zeros(15) + (MultaEmValor ? "1" : "2") + DataCecred("ddmmyyyy", Titulo.DataMoraJuros) +
         ZerosEsquerda(Multa, 15) + Brancos(110) + Zeros(8) + "000" + "00000" + " " + Zeros(12) +
         Brancos(2) + "0" + Brancos(9);
}

std::string TVEZuBancoCecred::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const int64_t Titulos = Remessa.empty() ? 0 : static_cast<int64_t>(Remessa.size()) - 1;
  // The lot holds its header, the segments written and its trailer.
  const std::string Lote = Banco + "0001" + "5" + Brancos(9) +
                           ZerosEsquerda(QtdRegistrosLote + 2, 6) + ZerosEsquerda(Titulos, 6) +
                           ValorEmCentavos(ValorTotalTitulos, 17) + Zeros(6) + Zeros(17) +
                           Zeros(6) + Zeros(17) + Zeros(6) + Zeros(17) + Brancos(125);
  const std::string Arquivo = Banco + "9999" + "9" + Brancos(9) + "000001" +
                              ZerosEsquerda(2 * Titulos + QuantidadeSegmentosR + 4, 6) + "000000" +
                              Brancos(205);
  return Lote + "\r\n" + Arquivo;
}
