#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/ABCBrasil.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

std::string Aparado(const std::string& Texto, int Largura) {
  return PreencheDireita(Utf8::Apara(Texto), Largura);
}

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
} ComandosABCBrasil240[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaSustarProtestoEBaixar, "10"},
    {toRemessaSustarProtestoEManterEmCarteira, "11"},
    {toRemessaResusaAlegacaoDoSacado, "30"},
};

std::string CodigoComandoABCBrasil240(TVEZuTipoOcorrencia Tipo) {
  for (const auto& Comando : ComandosABCBrasil240)
    if (Comando.Tipo == Tipo) return Comando.Codigo;
  return "01";
}

std::string TipoInscricaoABCBrasil240(TVEZuPessoa Pessoa) {
  switch (Pessoa) {
    case pFisica: return "1";
    case pJuridica: return "2";
    default: return "9";
  }
}

std::string NomeDoCedente(const TVEZuCedente& C) {
  return MaiusculasAscii(RetiraAcentos(PreencheDireita(C.Nome, 30)));
}

std::string BlocoNotaABCBrasil240(const TVEZuDadosNFe& Nota) {
  return Alfa(Nota.NumNFe, 15) + ValorEmCentavos(Nota.ValorNFe, 15) + Data8(Nota.EmissaoNFe) +
         Alfa(Nota.ChaveNFe, 44);
}

std::string ValorAte17(Currency Valor) {
  return ZerosEsquerda(InteiroArredondado(Valor, 2), 17);
}

}  // namespace

std::string TVEZuBancoABCBrasil::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  QtdRegistrosLote = 0;
  QtdTitulosSimples = QtdTitulosVinculada = QtdTitulosCaucionada = QtdTitulosDescontada = 0;
  ValorTitulosSimples = ValorTitulosVinculada = ValorTitulosCaucionada = ValorTitulosDescontada =
      Currency(0);
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const std::string Inscricao = C.TipoInscricao == pJuridica ? "2" : "1";
  const std::string Documento = SoDigitos(C.CNPJCPF());
  const std::string Arquivo =
      "24600000" + Brancos(9) + Inscricao + PreencheEsquerda(Documento, 14) +
      Alfa(C.Convenio, 20) + Alfa(C.Convenio, 20) + NomeDoCedente(C) +
      Alfa("BANCO ABC BRASIL", 30) + Brancos(10) + "1" + Data8(Agora) +
      FormatDateTime("hhnnss", Agora) + ZerosEsquerda(NumeroRemessa, 6) + "040" + "00000" +
      Brancos(69);
  const std::string Lote = "24600011R01" + Brancos(2) + "030" + " " + Inscricao +
                           PreencheEsquerda(Documento, 15) + Alfa(C.Convenio, 20) +
                           Alfa(C.Convenio, 20) + NomeDoCedente(C) + Brancos(80) +
                           ZerosEsquerda(NumeroRemessa, 8) + Data8(Agora) + "00000000" +
                           Brancos(33);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoABCBrasil::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  int* Quantidade = nullptr;
  Currency* Valor = nullptr;
  std::string Caracteristica;
  switch (Titulo.CaracTitulo) {
    case tcSimples:
      Caracteristica = "1";
      Quantidade = &QtdTitulosSimples;
      Valor = &ValorTitulosSimples;
      break;
    case tcVinculada:
      Caracteristica = "5";
      Quantidade = &QtdTitulosVinculada;
      Valor = &ValorTitulosVinculada;
      break;
    case tcCaucionada:
      Caracteristica = "3";
      Quantidade = &QtdTitulosCaucionada;
      Valor = &ValorTitulosCaucionada;
      break;
    case tcDescontada:
      Caracteristica = "4";
      Quantidade = &QtdTitulosDescontada;
      Valor = &ValorTitulosDescontada;
      break;
    default:
      throw EVEZuException("Característica de título " +
                           std::to_string(static_cast<int>(Titulo.CaracTitulo)) +
                           " não aceita pelo Banco ABC Brasil: use simples, vinculada, "
                           "caucionada ou descontada.");
  }
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& A = S.SacadoAvalista;
  const TDateTime Vencimento = Titulo.Vencimento();
  const std::string Comando = CodigoComandoABCBrasil240(Titulo.Ocorrencia.Tipo);
  const std::string Digito = CalculaDigitoNossoNumero(Titulo);

  // Protest and write-off codes go into the record only.
  std::string Protesto = Utf8::Apara(Titulo.Instrucao1);
  std::string DiasProtesto = "00";
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento) {
    if (Protesto.empty()) Protesto = "1";
    if (Protesto != "0" && Protesto != "1" && Protesto != "2" && Protesto != "3" &&
        Protesto != "9")
      throw EVEZuException("Código de protesto informado incorretamente!");
    // More than 99 days keep their first two digits.
    DiasProtesto = PreencheEsquerda(std::to_string(DiasEntre(Vencimento, Titulo.DataProtesto)), 2);
  } else {
    Protesto = "3";
  }
  std::string Baixa = Utf8::Apara(Titulo.Instrucao2);
  if (Baixa.empty()) Baixa = "2";
  if (Baixa != "1" && Baixa != "2" && Baixa != "3")
    throw EVEZuException("Código de Baixa/Devolução informado incorretamente!");
  const std::string DiasBaixa =
      Titulo.DataBaixa > 0 ? ZerosEsquerda(DiasEntre(Titulo.DataBaixa, Vencimento), 3) : "000";

  const bool Mora = Titulo.ValorMoraJuros > Currency(0);
  const bool Desconto = Titulo.ValorDesconto > Currency(0) && Titulo.DataDesconto > 0;
  const bool Multa = Titulo.PercentualMulta > 0;
  const std::string Cep = PreencheEsquerda(SoDigitos(S.CEP), 8);
  const std::string Distribuicao = C.IdentDistribuicao == tbBancoDistribui ? "1" : "2";

  int Sequencia = QtdRegistrosLote;
  auto Segmento = [&](const std::string& Tipo) {
    return "24600013" + ZerosEsquerda(++Sequencia, 5) + Tipo + " " + Comando;
  };
  std::string Texto =
      Segmento("P") + Alfa(C.Convenio, 20) + "5" + "000" + "00" +
      PreencheEsquerda(C.Modalidade, 3) +
      PreencheEsquerda(Titulo.NossoNumero(), 10) + Digito + Caracteristica + "1" + "2" + "2" +
      Distribuicao + Alfa(Utf8::Copia(Titulo.SeuNumero, 0, 15), 15) + Data8(Vencimento) +
      ValorEmCentavos(Titulo.ValorDocumento(), 15) + "00000" + "0" + "02" +
      (Titulo.Aceite == acSim ? "S" : "N") + Data8(Titulo.DataDocumento) + (Mora ? "1" : "3") +
      (Mora && Titulo.DataMoraJuros > 0 ? Data8(Titulo.DataMoraJuros) : "00000000") +
      ValorEmCentavos(Titulo.ValorMoraJuros, 15) + (Desconto ? "1" : "0") +
      (Desconto ? Data8(Titulo.DataDesconto) : "00000000") +
      ValorEmCentavos(Titulo.ValorDesconto, 15) + ValorEmCentavos(Titulo.ValorIOF, 15) +
      ValorEmCentavos(Titulo.ValorAbatimento, 15) + Alfa(Titulo.NossoNumero() + Digito, 25) +
      Protesto + DiasProtesto + Baixa + DiasBaixa + "09" + Zeros(10) + " ";
  Texto +=
      "\r\n" + Segmento("Q") + TipoInscricaoABCBrasil240(S.Pessoa) +
      PreencheEsquerda(Utf8::Apara(SoDigitos(S.CNPJCPF)), 15) + Aparado(S.NomeSacado, 40) +
      Aparado(Utf8::Apara(S.Logradouro) + " " + Utf8::Apara(S.Numero) + Utf8::Apara(S.Complemento),
              40) +
      Aparado(S.Bairro, 15) + Cep.substr(0, 5) + Cep.substr(5, 3) + Aparado(S.Cidade, 15) +
      Alfa(S.UF, 2) + (A.CNPJCPF.empty() ? "0" : TipoInscricaoABCBrasil240(A.Pessoa)) +
      PreencheEsquerda(Utf8::Apara(SoDigitos(A.CNPJCPF)), 15) + Alfa(A.NomeAvalista, 40) + "000" +
      Brancos(28);
  // A fine that is an amount is written as the percent it makes of the value.
  Texto += "\r\n" + Segmento("R") + "0" + "00000000" + Zeros(15) + "0" + "00000000" + Zeros(15) +
           (Multa ? "2" : "0") + (Multa ? Data8(Titulo.DataMulta) : "00000000") +
           (Multa ? ZerosEsquerda(InteiroArredondado(
                                      Currency::DeReal(PercentualMultaDoTitulo(Titulo)), 4),
                                  15)
                  : Zeros(15)) +
           Brancos(151);
  Texto += "\r\n" + Segmento("S") + "1" + "01" + MontaMensagemSegmentoS(Titulo) + "01" +
           Brancos(78);
  const TVEZuListadeNFes& Notas = Titulo.ListaDadosNFe;
  if (!Notas.empty())
    Texto += "\r\n" + Segmento("Y") + "52" + BlocoNotaABCBrasil240(Notas[0]) +
             (Notas.size() > 1 ? BlocoNotaABCBrasil240(Notas[1]) : Brancos(15) + Zeros(67)) +
             Brancos(57);

  QtdRegistrosLote = Sequencia;
  ++*Quantidade;
  *Valor += Titulo.ValorDocumento();
  return Texto;
}

std::string TVEZuBancoABCBrasil::MontaMensagemSegmentoS(const TVEZuTitulo& Titulo) {
  const std::vector<std::string>& M = Titulo.Mensagem;
  if (M.empty()) return Brancos(140);
  return Alfa(M[0], 70) + Alfa(M.size() > 1 ? M[1] : std::string(), 70);
}

std::string TVEZuBancoABCBrasil::MontaRodapeRemessa240(TVEZuRemessa) {
  const std::string Lote =
      "24600015" + Brancos(9) + ZerosEsquerda(QtdRegistrosLote + 2, 6) +
      ZerosEsquerda(QtdTitulosSimples, 6) + ValorAte17(ValorTitulosSimples) +
      ZerosEsquerda(QtdTitulosVinculada, 6) + ValorAte17(ValorTitulosVinculada) +
      ZerosEsquerda(QtdTitulosCaucionada, 6) + ValorAte17(ValorTitulosCaucionada) +
      ZerosEsquerda(QtdTitulosDescontada, 6) + ValorAte17(ValorTitulosDescontada) + Brancos(125);
  const std::string Arquivo = "24699999" + Brancos(9) + "000001" +
                              ZerosEsquerda(QtdRegistrosLote + 4, 6) + "000000" + Brancos(205);
  return Lote + "\r\n" + Arquivo;
}

void TVEZuBancoABCBrasil::LeMotivosSegmentoT(const std::string& Linha, TVEZuTitulo& Titulo) {
  Titulo.Ocorrencia.Tipo =
      ConverteCodigoParaOcorrencia(static_cast<int>(NumeroOuZero(CampoDaLinha(Linha, 16, 2))));
  Titulo.MotivoRejeicaoComando.clear();
  Titulo.DescricaoMotivoRejeicaoComando.clear();
  if (Titulo.Ocorrencia.Tipo == toRetornoTituloDDARecusadoCIP) {
    const std::string Motivo = CampoDaLinha(Linha, 214, 8);
    Titulo.MotivoRejeicaoComando.push_back(Motivo);
    Titulo.DescricaoMotivoRejeicaoComando.push_back(Motivo);
    return;
  }
  for (size_t Posicao = 214; Posicao < 224; Posicao += 2) {
    const std::string Motivo = CampoDaLinha(Linha, Posicao, 2);
    const std::string Codigo = Utf8::Apara(Motivo);
    if (Codigo.empty() || Codigo == "00") continue;
    std::string Descricao;
    try {
      Descricao = DescreveMotivoRejeicaoTexto(Titulo.Ocorrencia.Tipo, Motivo);
    } catch (const EVEZuException&) {
      Descricao.clear();  // a kind the layout has no code for: the reading goes on
    }
    Titulo.MotivoRejeicaoComando.push_back(Motivo);
    Titulo.DescricaoMotivoRejeicaoComando.push_back(Descricao);
  }
}

void TVEZuBancoABCBrasil::LeRetorno240(const std::vector<std::string>& Linhas) {
  TComponenteBoleto& B = Boleto();
  TVEZuCedente& C = Cedente();
  const std::string Cabecalho = Linhas.empty() ? std::string() : Linhas[0];
  if (CampoDaLinha(Cabecalho, 1, 3) != "246")
    throw EVEZuException(B.NomeArqRetorno +
                         " não é um arquivo de retorno do banco\r\nBanco ABC Brasil");
  const std::string Digitos = SoDigitos(CampoDaLinha(Cabecalho, 19, 14));
  const std::string Documento =
      Digitos.size() > 14 ? Digitos.substr(Digitos.size() - 14) : Digitos;
  if (!B.LeCedenteRetorno && Documento != SoDigitos(C.CNPJCPF()))
    throw EVEZuException("CNPJ\\CPF do arquivo inválido");
  if (B.LeCedenteRetorno) {
    C.TipoInscricao = NumeroOuZero(CampoDaLinha(Cabecalho, 18, 1)) == 1 ? pFisica : pJuridica;
    C.Nome = CampoDaLinha(Cabecalho, 73, 30);
    C.CodigoCedente = CampoDaLinha(Cabecalho, 33, 20);
    C.AtribuiCNPJCPF(Documento);
  }

  B.ListadeBoletos.Limpa();
  B.DataArquivo = DataDoTexto(CampoDaLinha(Cabecalho, 144, 8));
  B.NumeroArquivo = static_cast<int>(NumeroOuZero(CampoDaLinha(Cabecalho, 158, 6)));
  TVEZuTitulo* Atual = nullptr;
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& Linha = Linhas[Indice];
    const std::string Segmento = CampoDaLinha(Linha, 14, 1);
    if (Segmento == "T") {
      TVEZuTitulo& T = B.CriaTituloNaLista();
      Atual = &T;
      T.AtribuiNossoNumero(CampoDaLinha(Linha, 47, TamanhoMaximoNossoNum));
      T.SeuNumero = CampoDaLinha(Linha, 59, 15);
      T.NumeroDocumento = T.SeuNumero;
      T.AtribuiCarteira(CampoDaLinha(Linha, 58, 1));
      T.AtribuiValorDocumento(ValorDoCampo(Linha, 82, 15));
      T.ValorDespesaCobranca = ValorDoCampo(Linha, 199, 15);
      T.AtribuiVencimento(DataDoTexto(CampoDaLinha(Linha, 74, 8)));
      T.Sacado.Pessoa = CampoDaLinha(Linha, 133, 1) == "1" ? pFisica : pJuridica;
      T.Sacado.CNPJCPF = CampoAparado(Linha, 134, 15);
      T.Sacado.NomeSacado = CampoAparado(Linha, 149, 40);
      LeMotivosSegmentoT(Linha, T);
    } else if (Segmento == "U" && Atual) {
      Atual->ValorMoraJuros = ValorDoCampo(Linha, 18, 15);
      Atual->ValorDesconto = ValorDoCampo(Linha, 33, 15);
      Atual->ValorAbatimento = ValorDoCampo(Linha, 48, 15);
      Atual->ValorIOF = ValorDoCampo(Linha, 63, 15);
      Atual->ValorPago = ValorDoCampo(Linha, 78, 15);
      Atual->ValorRecebido = Atual->ValorPago;
      Atual->ValorOutrasDespesas = ValorDoCampo(Linha, 108, 15);
      Atual->ValorOutrosCreditos = ValorDoCampo(Linha, 123, 15);
      Atual->DataOcorrencia = DataDoTexto(CampoDaLinha(Linha, 138, 8));
      Atual->DataCredito = DataDoTexto(CampoDaLinha(Linha, 146, 8));
    }
  }
}
