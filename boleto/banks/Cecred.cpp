#include "boleto/banks/Cecred.h"

#include <cstdint>
#include <limits>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"

namespace {

// The digits of the text as a number written back, without leading zeros.
std::string NumeroSemZeros(const std::string& Texto) {
  const std::string Digitos = SoDigitos(Texto);
  if (Digitos.empty()) throw EConvertError("'" + Texto + "' não é um valor inteiro válido");
  const size_t Inicio = Digitos.find_first_not_of('0');
  return Inicio == std::string::npos ? "0" : Digitos.substr(Inicio);
}

// The digits of the text as a 32-bit number; 0 when none or above its range.
int64_t Numero32(const std::string& Texto) {
  const auto Numero = InteiroDoTexto(SoDigitos(Texto));
  return Numero && *Numero <= std::numeric_limits<int32_t>::max() ? *Numero : 0;
}

}  // namespace

constinit const LayoutBanco LayoutCecred{
    .Numero = 85,
    .Digito = 1,
    .Nome = "AILOS",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 2,
    .TamanhoConta = 8,
    .TamanhoMaximoNossoNum = 17,
    .LayoutVersaoArquivo = 87,
    .LayoutVersaoLote = 45,
    .Cria = CriaLayout<TVEZuBancoCecred>,
};

std::string TVEZuBancoCecred::PegaLocalPagamento() {
  return "Pagar preferencialmente nas cooperativas do Sistema Ailos.";
}

std::string TVEZuBancoCecred::PegaCodigoProtestoNegativacao(const TVEZuTitulo& Titulo) {
  switch (Titulo.CodigoProtestoNegativacao) {
    case cpnProtestarCorridos:
    case cpnProtestarUteis: return "1";
    case cpnNegativar: return "2";
    default: return "3";
  }
}

void TVEZuBancoCecred::ValidaDigitoConta() {}

std::string TVEZuBancoCecred::MontaNossoNumeroCompleto(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  return PreencheEsquerda(NumeroSemZeros(C.Conta() + C.ContaDigito), 8) +
         PreencheEsquerda(NumeroSemZeros(Titulo.NossoNumero()), 9);
}

std::string TVEZuBancoCecred::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.PesoFinal = 2;
  VEZuCalcDigito.PesoInicial = 9;
  VEZuCalcDigito.Numero = MontaNossoNumeroCompleto(Titulo);
  VEZuCalcDigito.Calcula();
  return VEZuCalcDigito.Resto == 10 ? "1" : std::to_string(VEZuCalcDigito.Resto);
}

int TVEZuBancoCecred::CalculaTamanhoMaximoNossoNumero(const std::string&, const std::string&,
                                                      const std::string&) {
  if (Cedente().Conta().empty())
    throw EVEZuException("Banco Cecred requer que a Conta seja informada.");
  return 17;
}

std::string TVEZuBancoCecred::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Codigo =
      ZerosEsquerda(Numero, 3) + "9" + CalculaFatorVencimento(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 10) + ZerosEsquerda(NumeroDosDigitos(C.Convenio), 6) +
      ZerosEsquerda(Numero32(C.Conta() + C.ContaDigito), 8) + ZerosEsquerda(Numero32(Titulo.NossoNumero()), 9) +
      PreencheDireita(Titulo.Carteira(), TamanhoCarteira, U'0');
  return Codigo.substr(0, 4) + CalculaDigitoCodigoBarras(Codigo) + Codigo.substr(4);
}

std::string TVEZuBancoCecred::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return MontaNossoNumeroCompleto(Titulo);
}

std::string TVEZuBancoCecred::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + "-" + C.AgenciaDigito + "/" + std::to_string(NumeroOuZero(C.Conta())) + "-" +
         C.ContaDigito;
}

void TVEZuBancoCecred::DefineDadosProtesto(const TVEZuTitulo& Titulo) {
  const std::string Codigo = PegaCodigoProtestoNegativacao(Titulo);
  if (Codigo == "1") {
    DataProtestoNegativacao = Titulo.DataProtesto;
    DiasProtestoNegativacao = std::to_string(Titulo.DiasDeProtesto);
  } else if (Codigo == "2") {
    DataProtestoNegativacao = Titulo.DataNegativacao;
    DiasProtestoNegativacao = std::to_string(Titulo.DiasDeNegativacao);
  } else {
    DataProtestoNegativacao = 0;
    DiasProtestoNegativacao.clear();
  }
}
