#include "boleto/banks/CitiBank.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// The title's place in the list, from 0.
size_t IndiceDoTitulo(const TComponenteBoleto& Boleto, const TVEZuTitulo& Titulo) {
  const TListadeBoletos& Lista = Boleto.ListadeBoletos;
  for (size_t I = 0; I < Lista.Quantidade(); ++I)
    if (&Lista.PegaTitulo(I) == &Titulo) return I;
  return Lista.Quantidade();
}

std::string CodigoComandoCitiBank(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar:
      return "02";
    case toRemessaConcederAbatimento:
      return "04";
    case toRemessaAlterarVencimento:
      return "06";
    case toRemessaConcederDesconto:
      return "07";
    case toRemessaProtestar:
      return "09";
    case toRemessaSustarProtesto:
      return "11";
    default:
      return "01";
  }
}

std::string Emissor(TVEZuResponEmissao Responsavel) {
  if (Responsavel == tbCliEmite) return "2";
  if (Responsavel == tbBancoEmite) return "1";
  throw EVEZuException(
      "O Citibank aceita na remessa só a emissão pelo cliente ou pelo banco (ResponEmissao).");
}

}  // namespace

constinit const LayoutBanco LayoutCitiBank{
    .Numero = 745,
    .Digito = 5,
    .Nome = "CITIBANK",
    .TamanhoAgencia = 5,
    .TamanhoCarteira = 3,
    .TamanhoConta = 12,
    .TamanhoMaximoNossoNum = 11,
    .Cria = CriaLayout<TVEZuBancoCitiBank>,
};

void TVEZuBancoCitiBank::ValidaDigitoAgencia() {}

void TVEZuBancoCitiBank::ValidaDigitoConta() {}

std::string TVEZuBancoCitiBank::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.Numero = Titulo.NossoNumero();
  VEZuCalcDigito.Calcula();
  return VEZuCalcDigito.Resto <= 1 ? "0" : std::to_string(11 - VEZuCalcDigito.Resto);
}

std::string TVEZuBancoCitiBank::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Conta = SoDigitos(C.Conta()) + C.ContaDigito;
  return "3" + PreencheEsquerda(Utf8::Copia(Titulo.Carteira(), 0, 3), 3) + Trecho(Conta, 2, 9) +
         Trecho(Titulo.NossoNumero(), 1, 12) + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoCitiBank::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoCitiBank::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  const std::string Agencia = C.Agencia();
  std::string Texto = Agencia.size() > 5 ? Agencia.substr(Agencia.size() - 5) : Agencia;
  if (!Utf8::Apara(C.AgenciaDigito).empty()) Texto += "-" + C.AgenciaDigito;
  Texto += "/" + C.Conta();
  if (!Utf8::Apara(C.ContaDigito).empty()) Texto += "-" + C.ContaDigito;
  return Texto;
}

std::string TVEZuBancoCitiBank::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  // A remittance cut short by a refused title leaves no total behind.
  ValorTotalRemessa = Currency(0);
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Inscricao = C.TipoInscricao == pFisica ? "1" : "2";
  const std::string Documento = SoDigitos(C.CNPJCPF());
  const std::string Conta = PreencheEsquerda(SoDigitos(C.Conta()), 12);
  const std::string Arquivo =
      Banco + "0000" + "0" + Brancos(9) + Inscricao + PreencheEsquerda(Documento, 14) +
      PreencheDireita(C.CodigoCedente, 20) + "00000" + " " + Conta + " " + " " +
      PreencheDireita(C.Nome, 30) + PreencheDireita("CITIBANK", 30) + Brancos(10) + "1" +
      Data8(Agora) + FormatDateTime("hhnnss", Agora) + ZerosEsquerda(NumeroRemessa, 6) + "040" +
      "01600" + Brancos(69);
  const std::string Lote = Banco + "0001" + "1" + "R" + "01" + Brancos(2) + "030" + " " +
                           Inscricao + PreencheEsquerda(Documento, 15) +
                           PreencheDireita(C.CodigoCedente, 20) + "00000" + " " + Conta + " " +
                           " " + PreencheDireita(C.Nome, 30) + Brancos(80) + Zeros(8) +
                           Data8(Agora) + Zeros(8) + Brancos(33);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoCitiBank::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const TDateTime Vencimento = Titulo.Vencimento();
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Comando = CodigoComandoCitiBank(Titulo.Ocorrencia.Tipo);
  const std::string Emissao = Emissor(C.ResponEmissao);
  const size_t Indice = IndiceDoTitulo(Boleto(), Titulo);

  const std::string Especie = Utf8::Maiusculas(Utf8::Apara(Titulo.EspecieDoc));
  const bool Protesto = Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento;
  const bool Baixa = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento;
  const bool Desconto = Titulo.ValorDesconto != Currency(0);
  const std::string Modalidade = Utf8::Copia(C.Modalidade, 0, 1);

  const std::string P =
      Banco + "0001" + "3" + ZerosEsquerda(static_cast<int64_t>(2 * Indice + 1), 5) + "P" + " " +
      Comando + "00000" + " " + PreencheEsquerda(SoDigitos(C.Conta()), 12) + " " + " " +
      PreencheDireita(Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo), 12) + Brancos(8) +
      PreencheDireita(Modalidade, 1) + "1" + " " + Emissao + " " +
      PreencheDireita(Titulo.NumeroDocumento, 10) + Brancos(5) + Data8(Vencimento) +
      ValorEmCentavos(Titulo.ValorDocumento(), 15) + "00000" + " " +
      (Especie == "DM" || Especie == "DMI" ? "03" : "99") +
      (Titulo.Aceite == acSim ? "A" : "N") + Data8(Titulo.DataDocumento) + "1" + Zeros(8) +
      ValorEmCentavos(Titulo.ValorMoraJuros, 15) + "1" +
      (Desconto ? Data8(Vencimento) : Zeros(8)) + ValorEmCentavos(Titulo.ValorDesconto, 15) +
      ValorEmCentavos(Titulo.ValorIOF, 15) + ValorEmCentavos(Titulo.ValorAbatimento, 15) +
      PreencheDireita(Titulo.NumeroDocumento, 25) + (Protesto ? "1" : "3") +
      (Protesto ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2) : "00") +
      (Baixa ? "1" : "2") + Brancos(3) + "09" + Zeros(10) + " ";

  const std::string Cep = PreencheEsquerda(SoDigitos(Sacado.CEP), 8);
  const std::string DocumentoAvalista = PreencheEsquerda(SoDigitos(Avalista.CNPJCPF), 15);
  const bool SemAvalista = DocumentoAvalista == Zeros(15);
  const std::string Endereco =
      Utf8::Apara(Sacado.Numero.empty() ? Sacado.Logradouro
                                        : Sacado.Logradouro + ", " + Sacado.Numero);
  const std::string Q =
      Banco + "0001" + "3" + ZerosEsquerda(static_cast<int64_t>(2 * Indice + 2), 5) + "Q" + " " +
      Comando + CodigoPessoa(Sacado.Pessoa) + PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 15) +
      PreencheDireita(Sacado.NomeSacado, 40) + PreencheDireita(Endereco, 40) +
      PreencheDireita(Sacado.Bairro, 15) + Trecho(Cep, 1, 5) + Trecho(Cep, 6, 3) +
      PreencheDireita(Sacado.Cidade, 15) + PreencheDireita(Sacado.UF, 2) +
      (SemAvalista ? "0" : CodigoPessoa(Avalista.Pessoa)) + DocumentoAvalista +
      PreencheDireita(Avalista.NomeAvalista, 40) + "000" + "000" + "000" + Brancos(14) + Brancos(8);

  ValorTotalRemessa += Titulo.ValorDocumento();
  return P + "\r\n" + Q;
}

std::string TVEZuBancoCitiBank::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const Currency Total = ValorTotalRemessa;
  ValorTotalRemessa = Currency(0);
  const int64_t Itens = static_cast<int64_t>(Remessa.size());
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Lote = Banco + "0001" + "5" + Brancos(9) + ZerosEsquerda(2 * Itens, 6) +
                           ZerosEsquerda(Itens - 1, 6) + ValorEmCentavos(Total, 17) + "000000" +
                           Zeros(17) + "000000" + Zeros(17) + "000000" + Zeros(17) + Brancos(8) +
                           Brancos(117);
  const std::string Arquivo = Banco + "9999" + "9" + Brancos(9) + "000001" +
                              ZerosEsquerda(2 * Itens + 2, 6) + "000000" + Brancos(205);
  return Lote + "\r\n" + Arquivo;
}

void TVEZuBancoCitiBank::EscreveCabecalhoRemessa400(int, TVEZuRemessa) {
  throw EVEZuException("Não permitido para o layout deste banco.");
}

void TVEZuBancoCitiBank::MontaDetalheRemessa400(const TVEZuTitulo&, TVEZuRemessa) {
  throw EVEZuException("Não permitido para o layout deste banco.");
}
