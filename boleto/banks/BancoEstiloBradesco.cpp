#include "boleto/banks/BancoEstiloBradesco.h"

#include <algorithm>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/EstiloBradesco.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// Occurrences whose first motive is always read, "00" included.
constexpr int PrimeiroMotivoSempre[] = {2, 6, 9, 10, 15, 17};

}  // namespace

void LeValoresRetornoEstiloBradesco400(const std::string& Linha, TVEZuTitulo& Titulo) {
  Titulo.DataOcorrencia = DataDoRetorno(Linha, 111);
  Titulo.NumeroDocumento = CampoAparado(Linha, 117, 10);
  if (CampoDaLinha(Linha, 147, 2) != "00") {
    if (const TDateTime Vencimento = DataDoRetorno(Linha, 147); Vencimento > 0) Titulo.AtribuiVencimento(Vencimento);
  }
  Titulo.AtribuiValorDocumento(ValorDoCampo(Linha, 153, 13));
  Titulo.ValorDespesaCobranca = ValorDoCampo(Linha, 176, 13);
  Titulo.ValorIOF = ValorDoCampo(Linha, 215, 13);
  Titulo.ValorAbatimento = ValorDoCampo(Linha, 228, 13);
  Titulo.ValorDesconto = ValorDoCampo(Linha, 241, 13);
  Titulo.ValorRecebido = ValorDoCampo(Linha, 254, 13);
  Titulo.ValorMoraJuros = ValorDoCampo(Linha, 267, 13);
  Titulo.ValorOutrosCreditos = ValorDoCampo(Linha, 280, 13);
}

void LeSegmentoUEstiloBradesco240(const std::string& Linha, TVEZuTitulo& Titulo) {
  Titulo.ValorMoraJuros = ValorDoCampo(Linha, 18, 15);
  Titulo.ValorDesconto = ValorDoCampo(Linha, 33, 15);
  Titulo.ValorAbatimento = ValorDoCampo(Linha, 48, 15);
  Titulo.ValorIOF = ValorDoCampo(Linha, 63, 15);
  Titulo.ValorRecebido = ValorDoCampo(Linha, 78, 15);
  Titulo.ValorOutrasDespesas = ValorDoCampo(Linha, 108, 15);
  Titulo.ValorOutrosCreditos = ValorDoCampo(Linha, 123, 15);
  DataPreenchida240(Linha, 138, Titulo.DataOcorrencia);
  DataPreenchida240(Linha, 146, Titulo.DataCredito);
}

std::array<TCampoCnab, 8> InicioDetalheEstiloBradesco400(std::string_view Carteira, std::string_view Agencia,
                                                         std::string_view Conta, const TVEZuCedente& Cedente,
                                                         const TVEZuTitulo& Titulo) {
  using enum TFormatoCnab;
  return {{
      {1, 1, Alfa, "1"},
      {2, 19, Alfa},
      {21, 1, Alfa, "0"},
      {22, 3, Alfa, Carteira},
      {25, 5, Alfa, Agencia},
      {30, 7, Alfa, Conta},
      {37, 1, Alfa, Cedente.ContaDigito},
      {38, 25, Alfa, Titulo.SeuNumero},
  }};
}

std::array<TCampoCnab, 2> MultaEstiloBradesco400(const TVEZuTitulo& Titulo) {
  using enum TFormatoCnab;
  return {{
      {66, 1, Alfa, Titulo.PercentualMulta > Currency(0) ? "2" : "0"},
      {67, 4, Inteiro, InteiroArredondado(PercentualMultaDoTitulo(Titulo, 2), 2)},
  }};
}

std::string DiasDeProtestoEstiloBradesco400(const TVEZuTitulo& Titulo) {
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Titulo.Vencimento())
    return ZerosEsquerda(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto), 2);
  return "00";
}

std::string InstrucoesEstiloBradesco400(const TVEZuTitulo& Titulo, std::string_view Comando) {
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Titulo.Vencimento())
    return "06" + DiasDeProtestoEstiloBradesco400(Titulo);
  if (Comando == "31") return "9999";
  return PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) + PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2);
}

std::string TVEZuBancoEstiloBradesco::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + "/" + Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoEstiloBradesco::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  return DescreveOcorrenciaBradesco(*this, Boleto().LayoutRemessa, Tipo);
}

TVEZuTipoOcorrencia TVEZuBancoEstiloBradesco::ConverteCodigoParaOcorrencia(int Codigo) {
  return CodigoParaOcorrenciaBradesco(Boleto().LayoutRemessa, Codigo);
}

std::string TVEZuBancoEstiloBradesco::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  return OcorrenciaParaCodigoBradesco(Boleto().LayoutRemessa, Tipo);
}

void TVEZuBancoEstiloBradesco::LeRetornoEstiloBradesco400(const std::vector<std::string>& Linhas,
                                                          TCodigoEmpresa Empresa, TCodigosRetorno Codigos) {
  TComponenteBoleto& B = Boleto();
  TVEZuCedente& C = Cedente();
  const std::string Cabecalho = Linhas.empty() ? std::string() : Linhas[0];
  ConfereBancoRetorno(CampoDaLinha(Cabecalho, 77, 3));

  const std::string CodigoEmpresa = CampoAparado(Cabecalho, 27, 20);
  const std::string NomeEmpresa = CampoAparado(Cabecalho, 47, 30);
  B.NumeroArquivo = static_cast<int>(NumeroOuZero(CampoDaLinha(Cabecalho, 109, 5)));
  B.DataArquivo = DataDoRetorno(Cabecalho, 95);
  B.DataCreditoLanc = DataDoRetorno(Cabecalho, 380);

  const std::string Detalhe = Linhas.size() > 1 ? Linhas[1] : std::string();
  const size_t LarguraAgencia = static_cast<size_t>(TamanhoAgencia);
  const std::string Agencia = CampoAparado(Detalhe, 30 - LarguraAgencia, LarguraAgencia);
  const std::string Conta = CampoAparado(Detalhe, 30, static_cast<size_t>(TamanhoConta));
  const std::string DigitoConta = CampoDaLinha(Detalhe, 37, 1);
  const int Inscricao = static_cast<int>(NumeroOuZero(CampoDaLinha(Detalhe, 2, 2)));
  const std::string Documento = Inscricao == 11 ? CampoDaLinha(Detalhe, 7, 11) : CampoDaLinha(Detalhe, 4, 14);
  ValidaDadosRetorno(Agencia, Conta, false, "");
  const std::string CodigoEsperado = Empresa == ceConvenio ? SoDigitos(C.Convenio) : C.CodigoCedente;
  if (!B.LeCedenteRetorno && CodigoEmpresa != PreencheEsquerda(CodigoEsperado, 20))
    throw EVEZuException("Código da Empresa do arquivo inválido");
  C.TipoInscricao = Inscricao == 11 ? pFisica : pJuridica;
  if (B.LeCedenteRetorno) {
    try {
      C.AtribuiCNPJCPF(Documento);
    } catch (const EVEZuException&) {
      // A document the file holds wrongly leaves the beneficiary's own.
    }
    if (Empresa == ceCodigoCedente) C.CodigoCedente = CodigoEmpresa;
    C.Nome = NomeEmpresa;
    C.AtribuiAgencia(Agencia);
    C.AgenciaDigito = "0";
    C.AtribuiConta(Conta);
    C.ContaDigito = DigitoConta;
  }

  B.ListadeBoletos.Limpa();
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& Linha = Linhas[Indice];
    if (!Linha.starts_with('1')) continue;
    const auto Codigo = [&](size_t Posicao) {
      const std::string Texto = CampoDaLinha(Linha, Posicao, 2);
      // Blanks, as from a short line, read as 0.
      if (Codigos == crTextos || Utf8::Apara(Texto).empty()) return static_cast<int>(NumeroOuZero(Texto));
      const std::optional<int64_t> Valor = InteiroDoTexto(Texto);
      if (!Valor)
        throw EConvertError("Linha " + std::to_string(Indice + 1) + " do arquivo de retorno: \"" + Texto +
                            "\" na posição " + std::to_string(Posicao) + " não é um número válido.");
      return static_cast<int>(*Valor);
    };
    const int Ocorrencia = Codigo(109);
    TVEZuTitulo& T = B.CriaTituloNaLista();
    T.AtribuiCarteira(CampoDaLinha(Linha, 22, 3));
    T.SeuNumero = CampoDaLinha(Linha, 38, 25);
    T.AtribuiNossoNumero(CampoDaLinha(Linha, 71, 11));
    T.Ocorrencia.Tipo = ConverteCodigoParaOcorrencia(Ocorrencia);
    T.DataOcorrencia = DataDoRetorno(Linha, 111);
    T.NumeroDocumento = CampoDaLinha(Linha, 117, 10);
    if (CampoDaLinha(Linha, 147, 2) != "00") T.AtribuiVencimento(DataDoRetorno(Linha, 147));
    T.AtribuiValorDocumento(ValorDoCampo(Linha, 153, 13));
    T.ValorDespesaCobranca = ValorDoCampo(Linha, 176, 13);
    T.ValorOutrasDespesas = ValorDoCampo(Linha, 189, 13);
    T.ValorIOF = ValorDoCampo(Linha, 215, 13);
    T.ValorAbatimento = ValorDoCampo(Linha, 228, 13);
    T.ValorDesconto = ValorDoCampo(Linha, 241, 13);
    T.ValorRecebido = ValorDoCampo(Linha, 254, 13);
    T.ValorMoraJuros = ValorDoCampo(Linha, 267, 13);
    T.ValorOutrosCreditos = ValorDoCampo(Linha, 280, 13);
    if (NumeroOuZero(CampoDaLinha(Linha, 296, 6)) != 0) T.DataCredito = DataDoRetorno(Linha, 296);

    if (Ocorrencia == 19) {
      const std::string Resposta = CampoDaLinha(Linha, 295, 1);
      T.MotivoRejeicaoComando.push_back(Resposta);
      T.DescricaoMotivoRejeicaoComando.push_back(Resposta == "A" ? "A - Aceito" : "D - Desprezado");
      continue;
    }
    const bool Sempre = std::ranges::find(PrimeiroMotivoSempre, Ocorrencia) != std::end(PrimeiroMotivoSempre);
    for (size_t I = 0; I < 5; ++I) {
      const size_t Posicao = 319 + 2 * I;
      int Numero = 0;
      std::string Motivo = CampoDaLinha(Linha, Posicao, 2);
      if (Codigos == crNumeros) {
        Numero = Codigo(Posicao);
        Motivo = ZerosEsquerda(Numero, 2);
      } else if (Utf8::Apara(Motivo).empty()) {
        Motivo = "00";  // blanks, as from a short line
      }
      const bool Zero = Codigos == crNumeros ? Numero == 0 : Motivo == "00";
      if (I == 0 && Zero && !Sempre) {
        T.MotivoRejeicaoComando.push_back("00");
        T.DescricaoMotivoRejeicaoComando.push_back("Sem Motivo");
      } else if (!Zero || (I == 0 && Sempre)) {
        T.MotivoRejeicaoComando.push_back(Motivo);
        T.DescricaoMotivoRejeicaoComando.push_back(Codigos == crNumeros
                                                       ? DescreveMotivoRejeicao(T.Ocorrencia.Tipo, Numero)
                                                       : DescreveMotivoRejeicaoTexto(T.Ocorrencia.Tipo, Motivo));
      }
    }
  }
}
