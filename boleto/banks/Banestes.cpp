#include "boleto/banks/Banestes.h"

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// Weights 2, 1, 2, ... from the left, products above 9 less 9.
int DigitoModulo10Chave(const std::string& Chave) {
  int Soma = 0;
  for (size_t I = 0; I < Chave.size(); ++I) {
    int Produto = ValorDoDigito(Chave[I]) * (I % 2 == 0 ? 2 : 1);
    if (Produto > 9) Produto -= 9;
    Soma += Produto;
  }
  const int Resto = Soma % 10;
  return Resto == 0 ? 0 : 10 - Resto;
}

// Weights 7, 6, 5, 4, 3, 2, 7, ... from the left.
int RestoModulo11Chave(const std::string& Texto) {
  int Soma = 0;
  for (size_t I = 0; I < Texto.size(); ++I) Soma += ValorDoDigito(Texto[I]) * (7 - I % 6);
  return Soma % 11;
}

}  // namespace

constinit const LayoutBanco LayoutBanestes{
    .Numero = 21,
    .Digito = 3,
    .Nome = "Banestes",
    .TamanhoAgencia = 3,
    .TamanhoCarteira = 2,
    .TamanhoConta = 11,
    .TamanhoMaximoNossoNum = 8,
    .CodigosMoraAceitos = "01239",
    .LayoutVersaoArquivo = 40,
    .LayoutVersaoLote = 40,
    .Cria = CriaLayout<TVEZuBancoBanestes>,
};

void TVEZuBancoBanestes::ValidaDigitoAgencia() {}

void TVEZuBancoBanestes::ValidaDigitoConta() {}

std::string TVEZuBancoBanestes::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.PesoFinal = 13;
  VEZuCalcDigito.Numero = Titulo.NossoNumero();
  VEZuCalcDigito.Calcula();
  const std::string Primeiro = std::to_string(VEZuCalcDigito.Digito);
  VEZuCalcDigito.Numero = Titulo.NossoNumero() + Primeiro;
  VEZuCalcDigito.Calcula();
  return Primeiro + std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoBanestes::MontaCampoLivreBanestes(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Conta = Utf8::Copia(Utf8::Apara(C.Conta()), 0, 11);
  const std::string Modalidade = C.Modalidade.empty() ? "4" : C.Modalidade;
  const std::string Chave = Utf8::Copia(Titulo.NossoNumero(), 0, 8) + Conta + Modalidade + "021";
  if (Utf8::Tamanho(Chave) != 23)
    throw EVEZuException("O Banestes pede no código de barras o Nosso Número de 8 dígitos, a "
                         "Conta de 11 e a Modalidade de 1: Nosso Número \"" +
                         Titulo.NossoNumero() + "\", Conta \"" + Conta + "\", Modalidade \"" +
                         Modalidade + "\".");
  int Primeiro = DigitoModulo10Chave(Chave);
  int Resto = RestoModulo11Chave(Chave + std::to_string(Primeiro));
  if (Resto == 1) {
    Primeiro = (Primeiro + 1) % 10;
    Resto = RestoModulo11Chave(Chave + std::to_string(Primeiro));
  }
  return Chave + std::to_string(Primeiro) + std::to_string(Resto == 0 ? 0 : 11 - Resto);
}

std::string TVEZuBancoBanestes::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  CampoLivre = MontaCampoLivreBanestes(Titulo);
  const std::string Codigo = ZerosEsquerda(Numero, 3) + "9" +
                             CalculaFatorVencimento(Titulo.Vencimento()) +
                             ValorEmCentavos(Titulo.ValorDocumento(), 10) + CampoLivre;
  return Codigo.substr(0, 4) + CalculaDigitoCodigoBarras(Codigo) + Codigo.substr(4);
}

std::string TVEZuBancoBanestes::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoBanestes::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  return Cedente().Agencia() + "/" + Cedente().Conta();
}
