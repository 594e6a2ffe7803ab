#include "boleto/banks/Banese.h"

#include <cmath>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/BRB.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
} ComandosBanese[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "20"},
    {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaOutrasOcorrencias, "31"},
};

// The account read as a number, eight digits.
std::string Conta8(const TVEZuCedente& C) { return ZerosEsquerda(NumeroOuZero(C.Conta()), 8); }

// The account's first 11 characters, their digits, zero-filled to 11.
std::string Conta11Banese(const TVEZuCedente& C) {
  return PreencheEsquerda(SoDigitos(Utf8::Copia(Utf8::Apara(C.Conta()), 0, 11)), 11);
}

}  // namespace

constinit const LayoutBanco LayoutBanese{
    .Numero = 47,
    .Digito = 7,
    .Nome = "Banese",
    .TamanhoAgencia = 2,
    .TamanhoCarteira = 2,
    .TamanhoConta = 9,
    .TamanhoMaximoNossoNum = 9,
    .Cria = CriaLayout<TVEZuBancoBanese>,
};

std::string TVEZuBancoBanese::CodigoComando(TVEZuTipoOcorrencia Tipo) {
  for (const auto& Comando : ComandosBanese)
    if (Comando.Tipo == Tipo) return Comando.Codigo;
  return "01";
}

void TVEZuBancoBanese::ValidaDigitoAgencia() {}

void TVEZuBancoBanese::ValidaDigitoConta() {}

std::string TVEZuBancoBanese::PegaDigitosNossoNumero(const TVEZuTitulo& Titulo) {
  return SoDigitos(Titulo.NossoNumero());
}

std::string TVEZuBancoBanese::PegaOitoDigitosNossoNumero(const TVEZuTitulo& Titulo) {
  const int64_t Numero = NumeroDosDigitos(Titulo.NossoNumero());
  if (Numero > 99999999)
    throw EVEZuException("O Nosso Número do Banese tem no máximo 8 dígitos significativos: " +
                         Titulo.NossoNumero() + " não cabe.");
  return ZerosEsquerda(Numero, 8);
}

std::string TVEZuBancoBanese::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  const std::string Nosso = Titulo.NossoNumero();
  const size_t Tamanho = Nosso.size();
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.Numero = PreencheEsquerda(Cedente().Agencia(), 3) +
                          (Tamanho > 8 ? Nosso.substr(Tamanho - 8) : Nosso);
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoBanese::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return PegaOitoDigitosNossoNumero(Titulo) + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoBanese::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + "/" + Conta8(C) + C.ContaDigito;
}

std::string TVEZuBancoBanese::CalculaCampoLivre(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Chave = Utf8::Apara(C.Agencia()) +
                            Utf8::Copia(Utf8::Apara(Conta8(C) + C.ContaDigito), 0, 9) +
                            PegaNossoNumeroImpresso(Titulo) + "047";
  if (Utf8::Tamanho(Chave) != 23)
    throw EVEZuException("A agência " + C.Agencia() + " e a conta " + C.Conta() +
                         (C.ContaDigito.empty() ? " sem dígito" : "-" + C.ContaDigito) +
                         " não formam a chave de 23 dígitos do Banese.");
  int Primeiro = CalculaPrimeiroDigitoChave(Chave);
  const int Segundo = CalculaSegundoDigitoChave(Chave, Primeiro);
  return Chave + std::to_string(Primeiro) + std::to_string(Segundo);
}

std::string TVEZuBancoBanese::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  return CalculaCampoLivre(Titulo);
}

std::string TVEZuBancoBanese::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  UltimoCampoLivre = CalculaCampoLivre(Titulo);
  const std::string Codigo = ZerosEsquerda(Numero, 3) + "9" +
                             CalculaFatorVencimento(Titulo.Vencimento()) +
                             ValorEmCentavos(Titulo.ValorDocumento(), 10) + UltimoCampoLivre;
  return Codigo.substr(0, 4) + CalculaDigitoCodigoBarras(Codigo) + Codigo.substr(4);
}

void TVEZuBancoBanese::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(Utf8::Maiusculas(
      "01REMESSA01" + PreencheDireita("COBRANCA", 15) + Conta11Banese(C) + Brancos(9) +
      PreencheDireita(C.Nome, 30) + ZerosEsquerda(Numero, 3) + PreencheDireita(Nome, 8) +
      Brancos(7) + Data6(Boleto().Relogio()) + Brancos(294) + "000001"));
}

void TVEZuBancoBanese::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                              TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;

  std::string Agencia, Especie;
  switch (C.ResponEmissao) {
    case tbCliEmite:
    case tbBancoNaoReemite:
      Agencia = "00501", Especie = "01";
      break;
    case tbBancoEmite:
    case tbBancoReemite:
      Agencia = "00000", Especie = "21";
      break;
    case tbBancoPreEmite:
      throw EVEZuException(
          "O Banese não aceita na remessa CNAB 400 boletos pré-emitidos pelo banco "
          "(tbBancoPreEmite).");
  }
  const TDateTime Vencimento = Titulo.Vencimento();
  const std::string Instrucoes =
      Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento
          ? "P6" + ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2)
          : PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) +
                PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2);
  const std::string TipoAvalista = Avalista.CNPJCPF.empty()          ? "0"
                                   : Avalista.Pessoa == pFisica   ? "1"
                                   : Avalista.Pessoa == pJuridica ? "2"
                                                                  : "9";
  const double Multa = PercentualMultaDoTitulo(Titulo);
  const std::string Nosso = PegaOitoDigitosNossoNumero(Titulo) + CalculaDigitoNossoNumero(Titulo);

  Remessa.push_back(Utf8::Maiusculas(
      "1" + std::string(C.TipoInscricao == pFisica ? "01" : "02") +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + Conta11Banese(C) + Brancos(9) +
      PreencheDireita(Titulo.SeuNumero, 25) + PreencheDireita(Nosso, 10, U'0') +
      (Titulo.PercentualMulta > 0 ? "1" : "0") + ZerosEsquerda(std::llround(Multa * 100), 9) +
      Brancos(6) + "00" + "00" + TipoAvalista + PreencheEsquerda(SoDigitos(Avalista.CNPJCPF), 14) +
      ZerosEsquerda(NumeroOuZero(Titulo.Carteira()), 1) + CodigoComando(Titulo.Ocorrencia.Tipo) +
      PreencheDireita(Titulo.NumeroDocumento, 10) + Data6(Vencimento) + "000" +
      ValorEmCentavos(Titulo.ValorDocumento(), 10) + ZerosEsquerda(Numero, 3) + Agencia + Especie +
      (Titulo.Aceite == acSim ? "A" : "N") + Data6(Titulo.DataDocumento) + Instrucoes +
      (Titulo.ValorMoraJuros > Currency(0) ? "0" : "9") +
      ValorEmCentavos(Titulo.ValorMoraJuros, 12) +
      (Titulo.DataDesconto < EncodeDate(2000, 1, 1) ? "000000" : Data6(Titulo.DataDesconto)) +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + ValorEmCentavos(Titulo.ValorIOF, 13) +
      ValorEmCentavos(Titulo.ValorAbatimento, 13) +
      (Sacado.Pessoa == pFisica     ? "01"
       : Sacado.Pessoa == pJuridica ? "02"
                                    : "99") +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + Sacado.Numero, 40) + PreencheDireita(Sacado.Bairro, 12) +
      PreencheDireita(Sacado.CEP, 8) + PreencheDireita(Sacado.Cidade, 15) +
      PreencheDireita(Sacado.UF, 2) +
      PreencheDireita(Titulo.Mensagem.empty() ? "" : Titulo.Mensagem.front(), 40) + "00" + "0" +
      ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6)));
}

void TVEZuBancoBanese::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(393) +
                    ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}
