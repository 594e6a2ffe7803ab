#include "boleto/banks/BancoBrasil.h"

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

constexpr LayoutBanco LinhaBancoBrasil(const char* Nome, decltype(LayoutBanco::Cria) Cria) {
  return LayoutBanco{
      .Numero = 1,
      .Digito = 9,
      .Nome = Nome,
      .TamanhoAgencia = 4,
      .TamanhoCarteira = 2,
      .TamanhoConta = 12,
      // The length comes from CalculaTamanhoMaximoNossoNumero; the readers set it.
      .TamanhoMaximoNossoNum = 0,
      .CodigosMoraAceitos = "123",
      .Cria = Cria,
  };
}

bool CarteiraDeNumeroLivre(const std::string& Carteira) {
  return Carteira == "16" || Carteira == "18";
}

}  // namespace

constinit const LayoutBanco LayoutBancoBrasil =
    LinhaBancoBrasil("Banco do Brasil", CriaLayout<TVEZuBancoBrasil>);
constinit const LayoutBanco LayoutPenseBank =
    LinhaBancoBrasil("Pense Bank", CriaLayout<TVEZuBancoPenseBank>);

bool TVEZuBancoBrasil::ModoAPI() const { return VEZuBanco.TipoCobranca() == cobBancoDoBrasilAPI; }

void TVEZuBancoBrasil::ValidaDigitoAgencia() {
  if (!ModoAPI()) TVEZuBancoClass::ValidaDigitoAgencia();
}

void TVEZuBancoBrasil::ValidaDigitoConta() {
  if (!ModoAPI()) TVEZuBancoClass::ValidaDigitoConta();
}

int TVEZuBancoBrasil::CalculaTamanhoMaximoNossoNumero(const std::string& Carteira,
                                                      const std::string& NossoNumero,
                                                      const std::string& Convenio) {
  if (Convenio.empty())
    throw EVEZuException(Nome + " requer que o Convênio do Cedente seja informado.");
  if (Carteira.empty())
    throw EVEZuException(Nome + " requer que a carteira seja informada antes do Nosso Número.");
  const std::string C = Utf8::Apara(Carteira);
  const size_t L = Utf8::Tamanho(Utf8::Apara(Convenio));
  const size_t N = Utf8::Tamanho(Utf8::Apara(NossoNumero));
  if (N > 10 && ((L == 6 && CarteiraDeNumeroLivre(C)) || (L == 7 && (C == "17" || C == "18"))))
    return 17;
  if (L <= 4) return 7;
  if (L == 5 || (L == 6 && (C == "12" || C == "15" || C == "17" || C == "18"))) return 5;
  if (L == 6) return 11;
  return 10;
}

int TVEZuBancoBrasil::TamanhoMaximoDoTitulo(const TVEZuTitulo& Titulo) {
  return CalculaTamanhoMaximoNossoNumero(Titulo.Carteira(), Titulo.NossoNumero(),
                                         Cedente().Convenio);
}

std::string TVEZuBancoBrasil::FormataNossoNumero(const TVEZuTitulo& Titulo) {
  const std::string& NossoNumero = Titulo.NossoNumero();
  const std::string& Convenio = Cedente().Convenio;
  const size_t L = Utf8::Tamanho(Convenio);
  const int Maximo = TamanhoMaximoDoTitulo(Titulo);
  std::string Texto = NossoNumero;
  if (CarteiraDeNumeroLivre(Titulo.Carteira()) && L == 6 && Maximo == 17)
    Texto = PreencheEsquerda(NossoNumero, 17);
  else if (L <= 4)
    Texto = PreencheEsquerda(Convenio, 4) + PreencheEsquerda(NossoNumero, 7);
  else if (L <= 6)
    Texto = PreencheEsquerda(Convenio, 6) + PreencheEsquerda(NossoNumero, 5);
  else if (L == 7) {
    const size_t Tamanho = Utf8::Tamanho(NossoNumero);
    Texto =
        PreencheEsquerda(Convenio, 7) + Utf8::Copia(NossoNumero, Tamanho > 10 ? Tamanho - 10 : 0);
  }
  if (ModoAPI())
    Texto = "000" + PreencheEsquerda(Convenio, 7) + PreencheEsquerda(NossoNumero, 10, U' ');
  return Texto;
}

std::string TVEZuBancoBrasil::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.PesoInicial = 9;
  VEZuCalcDigito.PesoFinal = 2;
  VEZuCalcDigito.Numero = FormataNossoNumero(Titulo);
  VEZuCalcDigito.Calcula();
  return VEZuCalcDigito.Resto < 10 ? std::to_string(VEZuCalcDigito.Resto) : "X";
}

std::string TVEZuBancoBrasil::MontaCodigoBarrasDoNossoNumero(const TVEZuTitulo& Titulo,
                                                             const std::string& NossoNumero) {
  const TVEZuCedente& C = Cedente();
  const size_t L = Utf8::Tamanho(C.Convenio);
  const std::string Inicio = ZerosEsquerda(Numero, 3) + "9" +
                             CalculaFatorVencimento(Titulo.Vencimento()) +
                             ValorEmCentavos(Titulo.ValorDocumento(), 10);
  std::string Codigo;
  if (CarteiraDeNumeroLivre(Titulo.Carteira()) && L == 6 && TamanhoMaximoDoTitulo(Titulo) == 17) {
    Codigo = Inicio + C.Convenio + NossoNumero + "21";
  } else {
    Codigo = Inicio + (L == 7 ? "000000" : "") + NossoNumero;
    if (L < 7)
      Codigo += PreencheEsquerda(SoDigitos(C.Agencia()), 4) +
                ZerosEsquerda(NumeroDosDigitos(C.Conta()), 8);
    Codigo += Titulo.Carteira();
  }
  Codigo = Codigo.substr(0, 4) + CalculaDigitoCodigoBarras(Codigo) + Codigo.substr(4);
  if (Codigo.size() != 44 || SoDigitos(Codigo) != Codigo)
    throw EVEZuException("O código de barras do " + Nome + " não tem 44 dígitos com o convênio " +
                         C.Convenio +
                         ": confira o convênio (até 7 dígitos), a carteira e o nosso número do "
                         "título.");
  return Codigo;
}

std::string TVEZuBancoBrasil::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const std::string NossoNumero = FormataNossoNumero(Titulo);
  // In API mode the form starts with "000", which the barcode leaves out.
  return MontaCodigoBarrasDoNossoNumero(Titulo,
                                        ModoAPI() ? Utf8::Copia(NossoNumero, 3) : NossoNumero);
}

std::string TVEZuBancoBrasil::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  const std::string Texto = FormataNossoNumero(Titulo);
  const size_t L = Utf8::Tamanho(Cedente().Convenio);
  const bool NumeroLivre =
      L == 6 && CalculaTamanhoMaximoNossoNumero(Titulo.Carteira(), SoDigitos(Titulo.NossoNumero()),
                                                Cedente().Convenio) == 17;
  if (NumeroLivre || L == 7 || ModoAPI()) return Texto;
  return Texto + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoBrasil::ContaSemZeros() const {
  return std::to_string(NumeroOuZero(Cedente().Conta()));
}

std::string TVEZuBancoBrasil::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  if (ModoAPI()) return C.Agencia() + "/" + ContaSemZeros();
  return C.Agencia() + "-" + C.AgenciaDigito + "/" + ContaSemZeros() + "-" + C.ContaDigito;
}

std::string TVEZuBancoBrasil::PegaCarteiraImpressa(const TVEZuTitulo& Titulo) {
  const std::string& Modalidade = Cedente().Modalidade;
  return Modalidade.empty() ? Titulo.Carteira() : Titulo.Carteira() + "/" + Modalidade;
}

std::string TVEZuBancoPenseBank::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  return MontaCodigoBarrasDoNossoNumero(Titulo, FormataNossoNumero(Titulo));
}

std::string TVEZuBancoPenseBank::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  return Cedente().Agencia() + "/" + ContaSemZeros();
}
