#include "boleto/banks/Uniprime.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Bradesco.h"

namespace {

std::string CampoLivreUniprime(TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) {
  return CampoLivreBradesco(Banco, Titulo, Titulo.NossoNumero());
}

constexpr LayoutBanco Uniprime(int Numero, int Digito, const char* Nome,
                               std::unique_ptr<TVEZuBancoClass> (*Cria)(TVEZuBanco&,
                                                                        const LayoutBanco&)) {
  return LayoutBanco{.Numero = Numero,
                     .Digito = Digito,
                     .Nome = Nome,
                     .TamanhoAgencia = 4,
                     .TamanhoCarteira = 2,
                     .TamanhoConta = 7,
                     .TamanhoMaximoNossoNum = 11,
                     .ModuloMultiplicadorFinal = 7,
                     .MontaCampoLivre = CampoLivreUniprime,
                     .Cria = Cria};
}

}  // namespace

constinit const LayoutBanco LayoutUniprimeNortePR =
    Uniprime(84, 1, "SISPRIME", CriaLayout<TVEZuUniprimeNortePR>);
constinit const LayoutBanco LayoutUniprime = Uniprime(99, 10, "Uniprime", CriaLayout<TVEZuUniprime>);

std::string TVEZuUniprimeNortePR::PegaDigitoNossoNumero() {
  return DigitoModulo11ComP(VEZuCalcDigito.Resto);
}

std::string TVEZuUniprimeNortePR::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + "/" + Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuUniprimeNortePR::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  return DescreveOcorrenciaBradesco(*this, Boleto().LayoutRemessa, Tipo);
}

TVEZuTipoOcorrencia TVEZuUniprimeNortePR::ConverteCodigoParaOcorrencia(int Codigo) {
  return CodigoParaOcorrenciaBradesco(Boleto().LayoutRemessa, Codigo);
}

std::string TVEZuUniprimeNortePR::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  return OcorrenciaParaCodigoBradesco(Boleto().LayoutRemessa, Tipo);
}

std::string TVEZuUniprimeNortePR::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo,
                                                         int CodigoMotivo) {
  return DescreveMotivoBradesco(VarianteMotivos(), Tipo, CodigoMotivo);
}
