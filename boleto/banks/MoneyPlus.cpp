#include "boleto/banks/MoneyPlus.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Bradesco.h"
#include "boleto/banks/EstiloBradesco.h"

constinit const LayoutBanco LayoutMoneyPlus{
    .Numero = 274,
    .Digito = 7,
    .Nome = "MONEYPLUS",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 2,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 11,
    .LayoutVersaoArquivo = 84,
    .LayoutVersaoLote = 42,
    .ModuloMultiplicadorInicial = 2,
    .ModuloMultiplicadorFinal = 7,
    .IdentificacaoSistema = "MX",
    .DensidadeGravacao = "06250",
    .MontaCampoLivre =
        [](TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) {
          return CampoLivreBradesco(Banco, Titulo, Titulo.NossoNumero());
        },
    .Cria = CriaLayout<TVEZuBancoBradescoMoneyPlus>,
};

std::string TVEZuBancoBradescoMoneyPlus::PegaDigitoNossoNumero() {
  return DigitoModulo11ComP(VEZuCalcDigito.Resto);
}

std::string TVEZuBancoBradescoMoneyPlus::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + "/" + Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoBradescoMoneyPlus::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  return DescreveOcorrenciaBradesco(*this, Boleto().LayoutRemessa, Tipo);
}

TVEZuTipoOcorrencia TVEZuBancoBradescoMoneyPlus::ConverteCodigoParaOcorrencia(int Codigo) {
  return CodigoParaOcorrenciaBradesco(Boleto().LayoutRemessa, Codigo);
}

std::string TVEZuBancoBradescoMoneyPlus::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  return OcorrenciaParaCodigoBradesco(Boleto().LayoutRemessa, Tipo);
}

std::string TVEZuBancoBradescoMoneyPlus::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo,
                                                                int CodigoMotivo) {
  return DescreveMotivoBradesco(vmCompleta, Tipo, CodigoMotivo);
}
