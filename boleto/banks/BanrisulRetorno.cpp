#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Banrisul.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// The component's nosso-número maximum, set back to eight digits however
// the reading ends.
class TamanhoNossoNumeroDoRetorno {
public:
  explicit TamanhoNossoNumeroDoRetorno(TVEZuBanco& Banco) : FBanco(Banco) {
    FBanco.AtribuiTamanhoMaximoNossoNum(10);
  }
  ~TamanhoNossoNumeroDoRetorno() { FBanco.AtribuiTamanhoMaximoNossoNum(8); }
  TamanhoNossoNumeroDoRetorno(const TamanhoNossoNumeroDoRetorno&) = delete;
  TamanhoNossoNumeroDoRetorno& operator=(const TamanhoNossoNumeroDoRetorno&) = delete;

private:
  TVEZuBanco& FBanco;
};

TDateTime DataNaoNula(const std::string& Texto) {
  return InteiroDoTexto(Texto).value_or(0) != 0 ? DataDoTexto(Texto) : 0;
}

}  // namespace

void TVEZuBanrisul::ConfereBancoRetornoBanrisul(const std::string& CodigoBanco) const {
  if (InteiroDoTexto(CodigoBanco).value_or(-1) != Numero)
    throw EVEZuException("\"" + Boleto().NomeArqRetorno + "\" não é um arquivo de retorno do(a) " +
                         MaiusculasAscii(Nome));
}

// The file's titles hold the ten-digit nosso número: eight digits and the controls.
void TVEZuBanrisul::LeRetorno400(const std::vector<std::string>& Linhas) {
  const TamanhoNossoNumeroDoRetorno Tamanho(VEZuBanco);
  TVEZuBoleto& B = Boleto();
  TVEZuCedente& C = Cedente();
  const std::string Cabecalho = Linhas.empty() ? std::string() : Linhas[0];
  ConfereBancoRetornoBanrisul(CampoDaLinha(Cabecalho, 77, 3));

  const std::string NomeCedente = CampoAparado(Cabecalho, 47, 30);
  std::string Agencia = CampoAparado(Cabecalho, 27, 4);
  std::string Conta = CampoAparado(Cabecalho, 31, 9);
  if ((SoDigitos(Agencia) + SoDigitos(Conta)).size() == 12) {
    Agencia = PreencheEsquerda(CampoAparado(Cabecalho, 27, 3), 4);
    Conta = CampoAparado(Cabecalho, 30, 9);
  }
  B.NumeroArquivo = static_cast<int>(InteiroDoTexto(CampoDaLinha(Cabecalho, 386, 9)).value_or(0));
  B.DataArquivo = DataDoTexto(CampoDaLinha(Cabecalho, 95, 6));

  if (!B.LeCedenteRetorno &&
      (Agencia != SoDigitos(C.Agencia()) || Conta != SoDigitos(C.CodigoCedente)))
    throw EVEZuException("Agência\\Conta do arquivo inválido");
  if (B.LeCedenteRetorno) {
    C.Nome = NomeCedente;
    C.AtribuiAgencia(Agencia);
    C.AtribuiConta(Conta);
  }

  B.ListadeBoletos.Limpa();
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& Linha = Linhas[Indice];
    if (!Linha.starts_with('1')) continue;
    TVEZuTitulo& T = B.CriaTituloNaLista();
    T.AtribuiNossoNumero(CampoDaLinha(Linha, 63, 10));
    T.SeuNumero = CampoDaLinha(Linha, 38, 25);
    T.NumeroDocumento = CampoDaLinha(Linha, 117, 10);
    T.AtribuiValorDocumento(ValorDoCampo(Linha, 153, 13));
    T.ValorAbatimento = ValorDoCampo(Linha, 228, 13);
    T.ValorDesconto = ValorDoCampo(Linha, 241, 13);
    T.ValorRecebido = ValorDoCampo(Linha, 254, 13);
    T.ValorMoraJuros = ValorDoCampo(Linha, 267, 13);
    T.ValorOutrosCreditos = ValorDoCampo(Linha, 280, 13);
    T.ValorDespesaCobranca = ValorDoCampo(Linha, 176, 13);
    T.ValorOutrasDespesas = ValorDoCampo(Linha, 189, 13);
    if (const TDateTime Vencimento = DataNaoNula(CampoDaLinha(Linha, 147, 6)))
      T.AtribuiVencimento(Vencimento);
    T.DataCredito = DataNaoNula(CampoDaLinha(Linha, 296, 6));
    T.DataOcorrencia = DataDoTexto(CampoDaLinha(Linha, 111, 6));
    const int Codigo = static_cast<int>(NumeroOuZero(CampoDaLinha(Linha, 109, 2)));
    T.Ocorrencia.Tipo = ConverteCodigoParaOcorrencia(Codigo);
    if (Codigo != 3 && Codigo != 16 && Codigo != 18) continue;
    for (size_t Posicao = 383; Posicao <= 391; Posicao += 2) {
      const std::string Motivo = CampoDaLinha(Linha, Posicao, 2);
      if (Motivo == "  ") continue;
      T.MotivoRejeicaoComando.push_back(Motivo);
      T.DescricaoMotivoRejeicaoComando.push_back(
          DescreveMotivoRejeicaoTexto(T.Ocorrencia.Tipo, Utf8::Apara(Motivo)));
    }
  }
}
