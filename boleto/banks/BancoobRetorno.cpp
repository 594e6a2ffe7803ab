// SICOOB CNAB 400 return.
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Bancoob.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string Linha(const std::vector<std::string>& Linhas, size_t Indice) {
  return Indice < Linhas.size() ? Linhas[Indice] : std::string();
}

}  // namespace

void TVEZuBancoob::LeRetorno400(const std::vector<std::string>& Linhas) {
  TVEZuBoleto& B = Boleto();
  TVEZuCedente& C = Cedente();
  const std::string Cabecalho = Linha(Linhas, 0);
  if (CampoDaLinha(Cabecalho, 1, 9) != "02RETORNO")
    throw EVEZuException(B.NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  const std::string Detalhe = Linha(Linhas, 1);
  B.DataArquivo = DataDoTexto(CampoDaLinha(Cabecalho, 95, 6));
  B.NumeroArquivo = static_cast<int>(NumeroOuZero(CampoDaLinha(Cabecalho, 101, 7)));
  B.DataCreditoLanc = DataDoTexto(CampoDaLinha(Detalhe, 111, 6));
  if (B.LeCedenteRetorno) {
    C.CodigoCedente = CampoAparado(Cabecalho, 32, 8);
    C.Nome = CampoAparado(Cabecalho, 47, 30);
    C.AtribuiCNPJCPF(CampoAparado(Detalhe, 4, 14));
    C.AtribuiAgencia(CampoAparado(Detalhe, 18, 4));
    C.AgenciaDigito = CampoAparado(Detalhe, 22, 1);
    C.AtribuiConta(CampoAparado(Detalhe, 23, 8));
    C.ContaDigito = CampoAparado(Detalhe, 31, 1);
    C.TipoInscricao = NumeroOuZero(CampoDaLinha(Detalhe, 2, 2)) == 11 ? pFisica : pJuridica;
  }

  B.ListadeBoletos.Limpa();
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& L = Linhas[Indice];
    if (!L.starts_with('1')) continue;
    TVEZuTitulo& T = B.CriaTituloNaLista();
    T.SeuNumero = CampoDaLinha(L, 38, 25);
    T.NumeroDocumento = CampoDaLinha(L, 117, 10);
    T.Ocorrencia.Tipo =
        ConverteCodigoParaOcorrencia(static_cast<int>(NumeroOuZero(CampoDaLinha(L, 109, 2))));
    T.DataOcorrencia = DataDoTexto(CampoDaLinha(L, 111, 6));
    T.AtribuiVencimento(DataDoTexto(CampoDaLinha(L, 147, 6)));
    T.AtribuiValorDocumento(ValorDoCampo(L, 153, 13));
    T.ValorIOF = ValorDoCampo(L, 215, 13);
    T.ValorAbatimento = ValorDoCampo(L, 228, 13);
    T.ValorDesconto = ValorDoCampo(L, 241, 13);
    T.ValorRecebido = ValorDoCampo(L, 254, 13);
    T.ValorMoraJuros = ValorDoCampo(L, 267, 13);
    T.ValorOutrosCreditos = ValorDoCampo(L, 280, 13);
    const std::string NossoNumero = CampoDaLinha(L, 63, 11);
    T.AtribuiNossoNumero(NossoNumero.substr(NossoNumero.size() - TamanhoMaximoNossoNum));
    T.AtribuiCarteira(CampoDaLinha(L, 86, 3));
    T.ValorDespesaCobranca = ValorDoCampo(L, 182, 7);
    T.ValorOutrasDespesas = ValorDoCampo(L, 189, 13);
    T.DataCredito = DataPreenchida(CampoDaLinha(L, 176, 6));
  }
}
