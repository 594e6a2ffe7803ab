#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Safra.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// A date field of the return, unless its day is "00".
TDateTime DataComDia(const std::string& Linha, size_t Posicao) {
  if (CampoDaLinha(Linha, Posicao, 2) == "00") return 0;
  return DataDoTexto(CampoDaLinha(Linha, Posicao, 6));
}

}  // namespace

void TVEZuBancoSafra::LeRetorno400(const std::vector<std::string>& Linhas) {
  TVEZuBoleto& B = Boleto();
  TVEZuCedente& C = Cedente();
  const std::string Cabecalho = Linhas.empty() ? std::string() : Linhas[0];
  ConfereBancoRetorno(CampoDaLinha(Cabecalho, 77, 3));

  const std::string CodigoEmpresa = CampoAparado(Cabecalho, 27, 14);
  const std::string NomeCedente = CampoAparado(Cabecalho, 47, 30);
  B.DataArquivo = DataDoTexto(CampoDaLinha(Cabecalho, 95, 6));
  B.NumeroArquivo = static_cast<int>(NumeroOuZero(CampoDaLinha(Cabecalho, 392, 3)));

  const std::string Detalhe = Linhas.size() > 1 ? Linhas[1] : std::string();
  const std::string Agencia = CampoAparado(Detalhe, 18, 5);
  const std::string DigitoAgencia = CampoDaLinha(Detalhe, 22, 1);
  const std::string Conta = CampoAparado(Detalhe, 23, static_cast<size_t>(TamanhoConta));
  const std::string DigitoConta = CampoDaLinha(Detalhe, 31, 1);
  ValidaDadosRetorno(Agencia, Conta, false, "");
  if (!B.LeCedenteRetorno && PreencheEsquerda(C.CodigoCedente, 14) != CodigoEmpresa)
    throw EVEZuException("Código da Empresa do arquivo inválido");

  C.TipoInscricao = NumeroOuZero(CampoDaLinha(Detalhe, 2, 2)) == 1 ? pFisica : pJuridica;
  if (B.LeCedenteRetorno) {
    try {
      C.AtribuiCNPJCPF(CampoDaLinha(Detalhe, 4, 14));
    } catch (const EVEZuException&) {
      // An invalid document is left out; the other fields are still taken.
    }
    C.CodigoCedente = CodigoEmpresa;
    C.Nome = NomeCedente;
    C.AtribuiAgencia(Agencia);
    C.AgenciaDigito = DigitoAgencia;
    C.AtribuiConta(Conta);
    C.ContaDigito = DigitoConta;
  }

  B.ListadeBoletos.Limpa();
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& Linha = Linhas[Indice];
    if (!Linha.starts_with('1')) continue;
    TVEZuTitulo& T = B.CriaTituloNaLista();
    T.SeuNumero = CampoDaLinha(Linha, 38, 25);
    T.AtribuiNossoNumero(CampoDaLinha(Linha, 63, 9));
    const int Codigo = static_cast<int>(NumeroOuZero(CampoDaLinha(Linha, 109, 2)));
    T.Ocorrencia.Tipo = ConverteCodigoParaOcorrencia(Codigo);
    T.AtribuiCarteira(CampoDaLinha(Linha, 108, 1));
    T.DataOcorrencia = DataDoTexto(CampoDaLinha(Linha, 111, 6));
    if (Codigo == 3) {
      const std::string Motivo = CampoDaLinha(Linha, 105, 3);
      T.MotivoRejeicaoComando.push_back(Motivo);
      T.DescricaoMotivoRejeicaoComando.push_back(DescreveMotivoRejeicao(
          toRetornoRegistroRecusado, static_cast<int>(NumeroOuZero(Motivo))));
    }
    T.NumeroDocumento = CampoDaLinha(Linha, 117, 10);
    if (const TDateTime Vencimento = DataComDia(Linha, 147); Vencimento > 0)
      T.AtribuiVencimento(Vencimento);
    T.AtribuiValorDocumento(ValorDoCampo(Linha, 153, 13));
    T.EspecieDoc = CampoDaLinha(Linha, 174, 2);
    T.ValorDespesaCobranca = ValorDoCampo(Linha, 176, 13);
    T.ValorOutrasDespesas = ValorDoCampo(Linha, 189, 13);
    T.ValorIOF = ValorDoCampo(Linha, 215, 13);
    T.ValorAbatimento = ValorDoCampo(Linha, 228, 13);
    T.ValorDesconto = ValorDoCampo(Linha, 241, 13);
    T.ValorRecebido = ValorDoCampo(Linha, 254, 13);
    T.ValorMoraJuros = ValorDoCampo(Linha, 267, 13);
    T.ValorOutrosCreditos = ValorDoCampo(Linha, 280, 13);
    T.DataCredito = DataComDia(Linha, 296);
  }
}
