#include "boleto/banks/Daycoval.h"

#include <algorithm>
#include <string_view>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Texto.h"

namespace {

// Carteiras whose check digit leaves the agency out.
constexpr std::string_view CarteirasSemAgencia[] = {
    "116", "117", "119", "134", "135", "136", "104", "147", "105",
    "212", "166", "113", "126", "131", "145", "150", "168",
};

}  // namespace

constinit const LayoutBanco LayoutDaycoval{
    .Numero = 707,
    .Digito = 2,
    .Nome = "Banco Daycoval",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 3,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 10,
    .TamanhoNumeroDocumento = 10,
    // Agency (4), carteira (3), operation (7), nosso número (10) and its digit.
    .MontaCampoLivre = [](TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) -> std::string {
      const TVEZuCedente& C = Titulo.VEZuBoleto.Cedente;
      return C.Agencia() + Titulo.Carteira() + C.Operacao +
             PreencheEsquerda(Titulo.NossoNumero(), 10) + Banco.CalculaDigitoNossoNumero(Titulo);
    },
    .Cria = CriaLayout<TVEZuBancoDaycoval>,
};

std::string TVEZuBancoDaycoval::PegaLocalPagamento() { return "Pagavel em toda rede bancaria"; }

std::string TVEZuBancoDaycoval::MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  const std::string N = PreencheEsquerda(Titulo.NossoNumero(), 10);
  if (std::ranges::find(CarteirasSemAgencia, Titulo.Carteira()) != std::end(CarteirasSemAgencia))
    return Titulo.Carteira() + N;
  return Cedente().Agencia() + Titulo.Carteira() + N;
}

std::string TVEZuBancoDaycoval::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.PesoInicial = 1;
  VEZuCalcDigito.PesoFinal = 2;
  VEZuCalcDigito.PesoAtual = 2;
  VEZuCalcDigito.Formula = fcModulo10;
  VEZuCalcDigito.Numero = MontaTextoDigitoNossoNumero(Titulo);
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoDaycoval::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  std::string Texto = Titulo.Carteira() + PreencheEsquerda(Titulo.NossoNumero(), 10);
  Texto.insert(std::min<size_t>(3, Texto.size()), "/");
  Texto.insert(std::min<size_t>(14, Texto.size()), "-");
  return Texto + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoDaycoval::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + "-" + C.AgenciaDigito + "/" + C.Conta() + "-" + C.ContaDigito;
}
