#include "boleto/banks/RetornoBaneseBanestes.h"

#include "boleto/BancoClass.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string EspecieDoRetornoBaneseBanestes(const std::string& Codigo) {
  if (Utf8::Apara(Codigo).empty()) return "99";
  switch (NumeroOuZero(Codigo)) {
    case 1: case 21: return "DM";
    case 2: case 22: return "NP";
    case 3: case 23: return "NS";
    case 4: case 24: return "CS";
    case 5: case 25: return "RC";
    case 10: case 30: return "LC";
    case 11: case 31: return "DS";
    default: return "DV";
  }
}

void LeBeneficiario(TComponenteBoleto& B, TVEZuCedente& C,
                    const TLeiauteRetornoBaneseBanestes& Leiaute,
                    const std::vector<std::string>& Linhas) {
  const std::string Cabecalho = Linhas.empty() ? std::string() : Linhas[0];
  const std::string NomeCedente = CampoAparado(Cabecalho, 47, 30);
  const std::string Conta = CampoAparado(Cabecalho, 27, 11);
  B.DataArquivo = DataDoTexto(CampoDaLinha(Cabecalho, 95, 6));

  const std::string Detalhe = Linhas.size() > 1 ? Linhas[1] : std::string();
  const bool Pessoa = NumeroOuZero(CampoDaLinha(Detalhe, 2, 2)) == 1;
  const std::string Documento =
      Pessoa ? CampoDaLinha(Detalhe, 7, 11) : CampoDaLinha(Detalhe, 4, 14);
  if (!B.LeCedenteRetorno) {
    if (Documento != SoDigitos(C.CNPJCPF()))
      throw EVEZuException("CNPJ\\CPF do arquivo inválido");
    // The account of the file is zero-filled: so is the beneficiary's, to its width.
    const std::string Digitos =
        PreencheEsquerda(SoDigitos(C.Conta()), static_cast<int>(Conta.size()));
    if (Conta != Digitos.substr(Digitos.size() - Conta.size()))
      throw EVEZuException("Agencia\\Conta do arquivo inválido");
  }
  if (Leiaute.TipoInscricaoSempre || B.LeCedenteRetorno)
    C.TipoInscricao = Pessoa ? pFisica : pJuridica;
  if (B.LeCedenteRetorno) {
    C.Nome = NomeCedente;
    C.AtribuiCNPJCPF(Documento);
    C.AtribuiConta(Conta);
  }
}

}  // namespace

void LeRetorno400BaneseBanestes(TVEZuBancoClass& Banco, TComponenteBoleto& B, TVEZuCedente& C,
                                const TLeiauteRetornoBaneseBanestes& Leiaute,
                                const std::vector<std::string>& Linhas) {
  LeBeneficiario(B, C, Leiaute, Linhas);
  B.ListadeBoletos.Limpa();
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& Linha = Linhas[Indice];
    if (!Linha.starts_with('1')) continue;
    TVEZuTitulo& T = B.CriaTituloNaLista();
    T.SeuNumero = CampoDaLinha(Linha, 38, 25);
    T.NumeroDocumento = Leiaute.AparaNumeroDocumento ? CampoAparado(Linha, 117, 10)
                                                     : CampoDaLinha(Linha, 117, 10);
    T.Ocorrencia.Tipo = Banco.ConverteCodigoParaOcorrencia(
        static_cast<int>(NumeroOuZero(CampoDaLinha(Linha, 109, 2))));
    for (size_t I = 0; I < Leiaute.QuantidadeMotivos; ++I) {
      std::string Motivo = CampoDaLinha(Linha, Leiaute.PosicaoMotivos + 2 * I, 2);
      if (Motivo == "  ") Motivo = "00";
      T.MotivoRejeicaoComando.push_back(Motivo);
      if (Motivo != "00")
        T.DescricaoMotivoRejeicaoComando.push_back(Banco.DescreveMotivoRejeicao(
            T.Ocorrencia.Tipo, static_cast<int>(NumeroOuZero(Motivo))));
    }
    const std::string DataOcorrencia = CampoDaLinha(Linha, 111, 6);
    T.DataOcorrencia = DataDoTexto(DataOcorrencia);
    T.EspecieDoc = EspecieDoRetornoBaneseBanestes(CampoDaLinha(Linha, 174, 2));
    T.AtribuiVencimento(DataDoTexto(CampoDaLinha(Linha, 147, 6)));
    T.AtribuiValorDocumento(ValorDoCampo(Linha, 156, 10));
    T.ValorIOF = ValorDoCampo(Linha, 215, 13);
    T.ValorAbatimento = ValorDoCampo(Linha, 228, 13);
    T.ValorDesconto = ValorDoCampo(Linha, 241, 13);
    T.ValorMoraJuros = ValorDoCampo(Linha, 267, 13);
    T.ValorOutrosCreditos = ValorDoCampo(Linha, 280, 13);
    T.ValorDespesaCobranca = ValorDoCampo(Linha, 176, 13);
    Leiaute.LeLiquidacao(T, Linha);
    T.AtribuiNossoNumero(CampoDaLinha(Linha, 63, 8));
    T.AtribuiCarteira(CampoDaLinha(Linha, 108, 1));
    if (NumeroOuZero(DataOcorrencia) != 0) {
      T.DataCredito = T.DataOcorrencia;
      T.DataBaixa = T.DataOcorrencia;
    }
  }
}
