#include <string>

#include "fiscal/core/Auxiliar.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/Infisc/Infisc.h"
#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

constexpr int Req = 1, Opt = 0;
constexpr size_t MaximoOcorrencias = 999;

// Trimmed, then "0" on the left up to Largura or cut to its first characters.
std::string Ajusta(std::string_view Texto, size_t Largura) {
  return CompletaEsquerda(Utf8::Apara(Texto), Largura, '0');
}

}  // namespace

std::string ChaveAcessoInfisc(const TNFSe& NFSe) {
  const int Uf = ObtemCodigoDaUf(NFSe.Prestador.Endereco.UF);
  return std::to_string(Uf == 0 ? -1 : Uf) +
         Ajusta(SomenteDigitos(NFSe.Prestador.IdentificacaoPrestador.CpfCnpj), 14) +
         NFSe.ModeloNFSe + Ajusta(Utf8::Maiusculas(NFSe.SeriePrestacao), 3) +
         Ajusta(NFSe.Numero, 9) + Ajusta(std::to_string(NFSe.cNFSe), 9);
}

void TNFSeW_Infisc::ConfiguraParametros() {
  TNFSeWClass::ConfiguraParametros();
  LayoutV101 = false;
}

void TNFSeW_Infisc101::ConfiguraParametros() {
  TNFSeW_Infisc::ConfiguraParametros();
  LayoutV101 = true;
}

void TNFSeW_Infisc::No(TElementoXml Pai, TipoCampoXml Tipo, const char* Tag, int Min, int Max,
                       int Ocorrencia, const TValorCampoXml& Valor) {
  if (TElementoXml E = AdicionaNo(Tipo, "", Tag, Min, Max, Ocorrencia, Valor)) Pai.Adiciona(E);
}

TElementoXml TNFSeW_Infisc::Grupo(TElementoXml Pai, const char* Tag) {
  TElementoXml E = CriaNo(Tag);
  Pai.Adiciona(E);
  return E;
}

bool TNFSeW_Infisc::GeraXml() {
  ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  NFSe.InfID.ID = NFSe.Numero;
  TElementoXml Raiz = CriaNo("NFS-e");
  Documento.DefineRaiz(Raiz);
  TElementoXml Inf = Grupo(Raiz, "infNFSe");
  Inf.DefineAtributo("versao", Provider ? Provider->PegaConfigWebServices().VersaoDados : "");
  GeraId(Inf);
  GeraEmitente(Inf);
  GeraTomador(Inf);
  if (NFSe.EmpreitadaGlobal == TEmpreitadaGlobal::EgConstrucaoCivil) GeraObra(Inf);
  if (!NFSe.Transportadora.xCpfCnpjTrans.empty()) GeraTransportadora(Inf);
  GeraItens(Inf);
  if (LayoutV101 && NFSe.Despesa().Count() > 0) GeraDespesas(Inf);
  GeraTotal(Inf);
  if (NFSe.CondicaoPagamento.Parcelas.Count() > 0) GeraParcelas(Inf);
  GeraObservacoes(Inf);
  return true;
}

void TNFSeW_Infisc::GeraId(TElementoXml Inf) {
  const TNFSe& N = NFSe;
  NFSe.refNF = ChaveAcessoInfisc(N);
  TElementoXml Id = Grupo(Inf, "Id");
  No(Id, tcxInteiro, "cNFS-e", 1, 9, Req, N.cNFSe);
  if (!LayoutV101)
    No(Id, tcxTexto, "natOp", 1, 50, Req, ConverteNaturezaOperacaoParaCodigo(N.NaturezaOperacao));
  No(Id, tcxTexto, "mod", 1, 2, Req, N.ModeloNFSe);
  No(Id, tcxTexto, "serie", 1, 2, Req, N.SeriePrestacao);
  No(Id, tcxTexto, "nNFS-e", 1, 9, Req, N.Numero);
  No(Id, tcxTexto, "dEmi", 1, 10, Req, FormatDateTime("yyyy-mm-dd", N.DataEmissao));
  No(Id, tcxTexto, "hEmi", 1, 10, Req, FormatDateTime("hh:nn", N.DataEmissao));
  No(Id, tcxTexto, "tpNF", 1, 1, Req, std::string("1"));
  if (!LayoutV101) No(Id, tcxTexto, "cMunFG", 1, 7, Req, N.Servico.CodigoMunicipio);
  No(Id, tcxTexto, "refNF", 1, 39, Req, N.refNF);
  No(Id, tcxTexto, "tpEmis", 1, 1, Req, ConverteTipoEmissaoInfiscParaCodigo(N.TipoEmissao));
  if (!LayoutV101) {
    No(Id, tcxTexto, "anulada", 1, 1, Req, std::string("N"));
    return;
  }
  No(Id, tcxTexto, "cancelada", 1, 1, Req,
     std::string(N.StatusRps == TStatusRPS::srCancelado ? "S" : "N"));
  No(Id, tcxTexto, "canhoto", 1, 1, Req, ConverteCanhotoParaCodigo(N.Canhoto));
  No(Id, tcxTexto, "ambienteEmi", 1, 1, Req,
     std::string(N.Producao == TnfseSimNao::snSim ? "1" : "2"));
  No(Id, tcxTexto, "formaEmi", 1, 1, Req, std::string("2"));
  No(Id, tcxTexto, "empreitadaGlobal", 1, 1, Req,
     ConverteEmpreitadaGlobalParaCodigo(N.EmpreitadaGlobal));
}

void TNFSeW_Infisc::GeraEmitente(TElementoXml Inf) {
  using R = TnfseRegimeEspecialTributacao;
  const TDadosPrestador& P = NFSe.Prestador;
  TElementoXml E = Grupo(Inf, LayoutV101 ? "prest" : "emit");
  No(E, tcxTexto, "CNPJ", 1, 14, Req, P.IdentificacaoPrestador.CpfCnpj);
  No(E, tcxTexto, "xNome", 1, 100, Req, P.RazaoSocial);
  No(E, tcxTexto, "xFant", 1, 60, Opt, P.NomeFantasia);
  No(E, tcxTexto, "IM", 1, 15, Req, P.IdentificacaoPrestador.InscricaoMunicipal);
  if (LayoutV101) {
    No(E, tcxTexto, "xEmail", 1, 50, Opt, P.Contato.Email);
    No(E, tcxTexto, "xSite", 1, 50, Opt, P.Contato.xSite);
  }
  const TEndereco& End = P.Endereco;
  TElementoXml G = Grupo(E, "end");
  No(G, tcxTexto, "xLgr", 1, 100, Req, End.Endereco);
  No(G, tcxTexto, "nro", 1, 15, Req, End.Numero);
  No(G, tcxTexto, "xCpl", 1, 100, Opt, End.Complemento);
  No(G, tcxTexto, "xBairro", 1, 100, Req, End.Bairro);
  No(G, tcxTexto, "cMun", 1, 7, Req, End.CodigoMunicipio);
  No(G, tcxTexto, "xMun", 1, 60, Req, End.xMunicipio);
  No(G, tcxTexto, "UF", 1, 2, Req, End.UF);
  No(G, tcxTexto, "CEP", 1, 8, Req, End.CEP);
  No(G, tcxInteiro, "cPais", 1, 10, Req, End.CodigoPais);
  No(G, tcxTexto, "xPais", 1, 100, Req, End.xPais);
  No(E, tcxTexto, "fone", 1, 100, Req, P.Contato.Telefone);
  No(E, tcxTexto, "IE", 1, 15, Opt, P.IdentificacaoPrestador.InscricaoEstadual);
  std::string Regime = "1";
  switch (NFSe.RegimeEspecialTributacao) {
    case R::retSimplesNacional: Regime = "1"; break;
    case R::retMicroempresarioEmpresaPP: Regime = "2"; break;
    case R::retNenhum:
    case R::retLucroReal:
    case R::retLucroPresumido: Regime = "3"; break;
    default: break;
  }
  No(E, tcxTexto, "regimeTrib", 1, 1, Req, Regime);
}

void TNFSeW_Infisc::GeraTomador(TElementoXml Inf) {
  const TDadosTomador& T = NFSe.Tomador;
  TElementoXml E = Grupo(Inf, "TomS");
  // The element by the number of digits, carrying the digits.
  const std::string Documento = SomenteDigitos(T.IdentificacaoTomador.CpfCnpj);
  if (!Documento.empty() && Documento.size() <= 11)
    No(E, tcxTexto, "CPF", 1, 11, Req, Documento);
  else
    No(E, tcxTexto, "CNPJ", 1, 14, Req, Documento);
  No(E, tcxTexto, "xNome", 1, 100, Opt, T.RazaoSocial);
  const TEndereco& End = T.Endereco;
  if (!End.Endereco.empty()) {
    TElementoXml G = Grupo(E, "ender");
    No(G, tcxTexto, "xLgr", 1, 100, Opt, End.Endereco);
    No(G, tcxTexto, "nro", 1, 15, Opt, End.Numero);
    No(G, tcxTexto, "xCpl", 1, 100, Opt, End.Complemento);
    No(G, tcxTexto, "xBairro", 1, 100, Opt, End.Bairro);
    No(G, tcxTexto, "cMun", 1, 7, Opt, End.CodigoMunicipio);
    No(G, tcxTexto, "xMun", 1, 60, Opt, End.xMunicipio);
    No(G, tcxTexto, "UF", 1, 2, Opt, End.UF);
    No(G, tcxTexto, "CEP", 1, 8, Opt, End.CEP);
    No(G, tcxInteiro, "cPais", 1, 10, Opt, 1058);
    No(G, tcxTexto, "xPais", 1, 100, Opt, std::string("Brasil"));
  }
  No(E, tcxTexto, "xEmail", 1, 100, Opt, T.Contato.Email);
  No(E, tcxTexto, "IE", 1, 15, Opt, T.IdentificacaoTomador.InscricaoEstadual);
  No(E, tcxTexto, "IM", 1, 15, Opt, T.IdentificacaoTomador.InscricaoMunicipal);
  No(E, tcxTexto, "fone", 1, 100, Opt, T.Contato.Telefone);
  if (!LayoutV101 && NFSe.Servico.MunicipioIncidencia != 0) {
    std::string Uf, Nome;
    LeUFNomeMunicipio(NFSe.Servico.MunicipioIncidencia, Uf, Nome);
    No(E, tcxTexto, "Praca", 1, 60, Req, Nome + "-" + Uf);
  }
}

void TNFSeW_Infisc::GeraObra(TElementoXml Inf) {
  const TDadosConstrucaoCivil& O = NFSe.ConstrucaoCivil;
  const TEndereco& End = O.Endereco;
  TElementoXml E = Grupo(Inf, "dadosDaObra");
  No(E, tcxTexto, "xLogObra", 1, 100, Req, End.Endereco);
  No(E, tcxTexto, "xComplObra", 1, 100, Req, End.Complemento);
  No(E, tcxTexto, "vNumeroObra", 1, 6, Req, End.Numero);
  No(E, tcxTexto, "xBairroObra", 1, 100, Req, End.Bairro);
  No(E, tcxTexto, "xCepObra", 1, 8, Req, End.CEP);
  No(E, tcxTexto, "cCidadeObra", 1, 7, Req, End.CodigoMunicipio);
  No(E, tcxTexto, "xCidadeObra", 1, 60, Req, End.xMunicipio);
  No(E, tcxTexto, "xUfObra", 1, 2, Req, End.UF);
  No(E, tcxInteiro, "cPaisObra", 1, 10, Req, End.CodigoPais);
  No(E, tcxTexto, "xPaisObra", 1, 100, Req, End.xPais);
  No(E, tcxTexto, "numeroArt", 1, 12, Opt, O.Art);
  No(E, tcxTexto, "numeroCei", 1, 12, Opt, O.CodigoCEI);
  No(E, tcxTexto, "numeroProj", 1, 15, Opt, O.NumeroProjeto);
  No(E, tcxTexto, "numeroMatri", 1, 15, Opt, O.MatriculaObra);
}

void TNFSeW_Infisc::GeraTransportadora(TElementoXml Inf) {
  const TDadosTransportadora& T = NFSe.Transportadora;
  TElementoXml E = Grupo(Inf, "transportadora");
  No(E, tcxTexto, "xNomeTrans", 1, 100, Req, T.xNomeTrans);
  No(E, tcxTexto, "xCpfCnpjTrans", 1, 14, Req, T.xCpfCnpjTrans);
  No(E, tcxTexto, "xInscEstTrans", 1, 15, Req, T.xInscEstTrans);
  No(E, tcxTexto, "xPlacaTrans", 1, 7, Req, T.xPlacaTrans);
  No(E, tcxTexto, "xEndTrans", 1, 100, Req, T.xEndTrans);
  No(E, tcxInteiro, "cMunTrans", 1, 7, Req, T.cMunTrans);
  No(E, tcxTexto, "xMunTrans", 1, 60, Req, T.xMunTrans);
  No(E, tcxTexto, "xUfTrans", 1, 2, Req, T.xUfTrans);
  No(E, tcxInteiro, "cPaisTrans", 1, 4, Req, T.cPaisTrans);
  No(E, tcxTexto, "xPaisTrans", 1, 100, Req, T.xPaisTrans);
  No(E, tcxTexto, "vTipoFreteTrans", 1, 1, Req, ConverteTipoFreteParaCodigo(T.vTipoFreteTrans));
}

void TNFSeW_Infisc::GeraItens(TElementoXml Inf) {
  SomaBaseIss = SomaValorIss = 0;
  const bool Simples = NFSe.RegimeEspecialTributacao ==
                           TnfseRegimeEspecialTributacao::retSimplesNacional ||
                       NFSe.OptanteSimplesNacional == TnfseSimNao::snSim;
  const int S = Simples ? Req : Opt;
  const TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  for (size_t I = 0; I < Itens.Count(); ++I) {
    const TItemServicoCollectionItem& It = Itens.PegaItem(I);
    TElementoXml Det = Grupo(Inf, "det");
    No(Det, tcxTexto, "nItem", 1, 2, Req, std::to_string(I + 1));
    TElementoXml Serv = Grupo(Det, "serv");
    No(Serv, tcxTexto, "cServ", 1, 2, Req, It.CodServ);
    if (LayoutV101) No(Serv, tcxTexto, "cLCServ", 1, 2, Req, It.CodLCServ);
    std::string Descricao = It.Descricao;
    if (!It.ItemListaServico.empty()) Descricao += " (Class.: " + It.ItemListaServico + ")";
    No(Serv, tcxTexto, "xServ", 1, 12, Req, Descricao);
    if (LayoutV101) {
      No(Serv, tcxTexto, "localTributacao", 1, 4, Req,
         std::to_string(NFSe.Servico.MunicipioIncidencia));
      No(Serv, tcxTexto, "localVerifResServ", 1, 4, Req, std::string("1"));
    }
    No(Serv, tcxTexto, "uTrib", 1, 6, Req, It.Unidade);
    No(Serv, tcxDecimal2, "qTrib", 1, 15, Req, It.Quantidade);
    No(Serv, LayoutV101 ? tcxDecimal4 : tcxDecimal3, "vUnit", 1, 15, Req, It.ValorUnitario);
    No(Serv, tcxDecimal2, "vServ", 1, 15, Opt, It.ValorTotal);
    No(Serv, tcxDecimal2, "vDesc", 1, 15, Opt, It.ValorDesconto);
    if (LayoutV101) No(Serv, tcxDecimal2, "vDed", 1, 15, Opt, It.ValorDeducoes);
    if (It.ValorISSST == 0) No(Serv, tcxDecimal2, "vBCISS", 1, 15, S, It.BaseCalculo);
    No(Serv, tcxDecimal2, "pISS", 1, 15, S, It.Aliquota);
    No(Serv, tcxDecimal2, "vISS", 1, 15, S, It.ValorISS);
    SomaBaseIss += It.BaseCalculo;
    SomaValorIss += It.ValorISS;
    No(Serv, tcxDecimal2, "vRed", 1, 15, Opt, It.ValorReducao);

    const auto Valor = [&](const char* Tag, double V) { No(Serv, tcxDecimal2, Tag, 1, 15, Req, V); };
    const auto Rotulo = [&](const char* Tag, const char* Texto) {
      No(Serv, tcxTexto, Tag, 1, 100, Req, std::string(Texto));
    };
    if (It.ValorInss > 0) {
      if (LayoutV101) {
        Valor("vBCINSS", It.BaseCalculoInss);
        Valor("pRetINSS", It.AliquotaInss);
      }
      Valor("vRetINSS", It.ValorInss);
    }
    if (It.ValorIrrf > 0) {
      if (LayoutV101) {
        Valor("vBCRetIR", It.BaseCalculoIrrf);
        Valor("pRetIR", It.AliquotaIrrf);
        Valor("vRetIR", It.ValorIrrf);
      } else {
        Rotulo("xRetIRF", "Retenção IRRF");
        Valor("vRetIRF", It.ValorIrrf);
      }
    }
    if (LayoutV101 && It.ValorCofins > 0) {
      Valor("vBCCOFINS", It.BaseCalculoCofins);
      Valor("pRetCOFINS", It.AliquotaCofins);
      Valor("vRetCOFINS", It.ValorCofins);
    }
    if (LayoutV101 && It.ValorCsll > 0) {
      Valor("vBCCSLL", It.BaseCalculoCsll);
      Valor("pRetCSLL", It.AliquotaCsll);
      Valor("vRetCSLL", It.ValorCsll);
    }
    if (It.ValorPis > 0) {
      if (LayoutV101) {
        Valor("vBCPISPASEP", It.BaseCalculoPis);
        Valor("pRetPISPASEP", It.AliquotaPis);
        Valor("vRetPISPASEP", It.ValorPis);
      } else {
        Rotulo("xRetLei10833-PIS-PASEP", "Retenção PIS");
        Valor("vRetLei10833-PIS-PASEP", It.ValorPis);
      }
    }
    if (!LayoutV101 && It.ValorCofins > 0) {
      Rotulo("xRetLei10833-COFINS", "Retenção COFINS");
      Valor("vRetLei10833-COFINS", It.ValorCofins);
    }
    if (!LayoutV101 && It.ValorCsll > 0) {
      Rotulo("xRetLei10833-CSLL", "Retenção CSLL");
      Valor("vRetLei10833-CSLL", It.ValorCsll);
    }

    if (It.ValorISSST > 0) {
      TElementoXml St = Grupo(Det, "ISSST");
      if (LayoutV101) {
        No(St, tcxDecimal2, "vRedBCST", 1, 15, Req, 0.0);
        No(St, tcxDecimal2, "vBCST", 1, 15, Opt, It.BaseCalculo);
        No(St, tcxDecimal2, "pISSST", 1, 5, Opt, It.AliquotaISSST);
      }
      No(St, tcxDecimal2, "vISSST", 1, 15, Opt, It.ValorISSST);
    }
  }
  ConfereMaximoOcorrencias("#54", "det", Itens.Count(), MaximoOcorrencias);
}

void TNFSeW_Infisc::GeraDespesas(TElementoXml Inf) {
  TElementoXml E = Grupo(Inf, "despesas");
  const TDespesaCollection& Despesas = NFSe.Despesa();
  for (size_t I = 0; I < Despesas.Count(); ++I) {
    const TDespesaCollectionItem& D = Despesas.PegaItem(I);
    TElementoXml G = Grupo(E, "despesa");
    No(G, tcxTexto, "nItemDesp", 1, 100, Req, D.nItemDesp);
    No(G, tcxTexto, "xDesp", 1, 100, Req, D.xDesp);
    No(G, tcxData, "dDesp", 1, 15, Req, D.dDesp);
    No(G, tcxDecimal2, "vDesp", 1, 15, Req, D.vDesp);
  }
  ConfereMaximoOcorrencias("#54", "despesa", Despesas.Count(), MaximoOcorrencias);
}

void TNFSeW_Infisc::GeraTotal(TElementoXml Inf) {
  const TValores& V = NFSe.Servico.Valores;
  TElementoXml E = Grupo(Inf, "total");
  if (!LayoutV101) No(E, tcxDecimal2, "vReemb", 1, 15, Req, 0.0);
  No(E, tcxDecimal2, "vServ", 1, 15, Opt, V.ValorServicos);
  No(E, tcxDecimal2, "vDesc", 1, 15, Opt, V.DescontoIncondicionado);
  if (!LayoutV101) No(E, tcxDecimal2, "vOutro", 1, 15, Opt, V.OutrosDescontos);
  No(E, tcxDecimal2, "vtNF", 1, 15, Req, V.ValorServicos);
  No(E, tcxDecimal2, "vtLiq", 1, 15, Req, V.ValorLiquidoNfse);
  if (V.ValorIr + V.ValorPis + V.ValorCofins + V.ValorCsll + V.ValorInss > 0) {
    TElementoXml Ret = Grupo(E, "Ret");
    const struct {
      double Valor;
      const char *TagRotulo, *Rotulo, *Tag;
    } Retencoes[] = {{V.ValorIr, "xRetIRF", "Retenção IRRF", "vRetIR"},
                     {V.ValorPis, "xRetLei10833-PIS-PASEP", "Retenção PIS", "vRetPISPASEP"},
                     {V.ValorCofins, "xRetLei10833-COFINS", "Retenção COFINS", "vRetCOFINS"},
                     {V.ValorCsll, "xRetLei10833-CSLL", "Retenção CSLL", "vRetCSLL"},
                     {V.ValorInss, "xRetINSS", "Retenção INSS", "vRetINSS"}};
    for (const auto& R : Retencoes) {
      if (R.Valor <= 0) continue;
      if (!LayoutV101) No(Ret, tcxTexto, R.TagRotulo, 1, 100, Req, std::string(R.Rotulo));
      No(Ret, tcxDecimal2, R.Tag, 1, 15, Req, R.Valor);
    }
  }
  if (LayoutV101) No(E, tcxDecimal2, "vtLiqFaturas", 1, 15, Opt, V.ValorLiquidoNfse);
  TElementoXml Iss = Grupo(E, "ISS");
  if (V.IssRetido == TnfseSituacaoTributaria::stNormal) {
    No(Iss, tcxDecimal2, "vBCISS", 1, 15, Opt, SomaBaseIss);
    No(Iss, tcxDecimal2, "vISS", 1, 15, Opt, SomaValorIss);
  } else if (V.IssRetido == TnfseSituacaoTributaria::stRetencao) {
    No(Iss, tcxDecimal2, "vBCSTISS", 1, 15, Opt, V.ValorServicos);
    No(Iss, tcxDecimal2, "vSTISS", 1, 15, Opt, V.ValorIssRetido);
  }
}

void TNFSeW_Infisc::GeraParcelas(TElementoXml Inf) {
  const TParcelasCollection& Parcelas = NFSe.CondicaoPagamento.Parcelas;
  TElementoXml E = Grupo(Inf, LayoutV101 ? "faturas" : "cobr");
  for (size_t I = 0; I < Parcelas.Count(); ++I) {
    const TParcelasCollectionItem& P = Parcelas.PegaItem(I);
    if (LayoutV101) {
      TElementoXml G = Grupo(E, "fat");
      No(G, tcxTexto, "nItem", 1, 9, Req, std::to_string(I + 1));
      No(G, tcxTexto, "nFat", 1, 9, Req, P.Parcela);
      No(G, tcxData, "dVenc", 1, 10, Req, P.DataVencimento);
      No(G, tcxDecimal2, "vFat", 1, 15, Req, P.Valor);
    } else {
      TElementoXml G = Grupo(E, "dup");
      No(G, tcxTexto, "nDup", 1, 9, Req, P.Parcela);
      No(G, tcxData, "dVenc", 1, 10, Req, P.DataVencimento);
      No(G, tcxDecimal2, "vDup", 1, 15, Req, P.Valor);
      No(G, tcxTexto, "bBol", 1, 1, Req, std::string("2"));
    }
  }
  ConfereMaximoOcorrencias("#54", "fat", Parcelas.Count(), MaximoOcorrencias);
}

void TNFSeW_Infisc::GeraObservacoes(TElementoXml Inf) {
  const std::string& Texto = NFSe.OutrasInformacoes;
  if (!LayoutV101) {
    if (!Utf8::Apara(Texto).empty())
      No(Grupo(Inf, "Observacoes"), tcxTexto, "xinf", 1, 100, Req, Utf8::Copia(Texto, 0, 100));
    return;
  }
  No(Inf, tcxTexto, "infAdicLT", 1, 100, Req, std::to_string(NFSe.Servico.MunicipioIncidencia));
  const size_t Tamanho = Utf8::Tamanho(Texto);
  for (size_t Inicio = 0; Inicio < Tamanho; Inicio += 250)
    No(Inf, tcxTexto, "infAdic", 1, 100, Req, Utf8::Copia(Texto, Inicio, 250));
}

}  // namespace NFSe
